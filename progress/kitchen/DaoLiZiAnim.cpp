/*
 * Start hides the result, and AnimPlay does the whole pour with two timers that both count from
 * the item's arrival. Play and Finish have empty bodies, so calling them by name changes nothing.
 */
#include "progress/kitchen/DaoLiZiAnim.h"

#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "progress/kitchen/KitchenPour.h"
#include "ui/particles/ParticleManager.h"

void DaoLiZiAnim::Start() { MyUGUI::FadeImmediate(displayItem.Get(), 0); }

void DaoLiZiAnim::AnimPlay(engine::GameObject* targetGO) {
    engine::Ref<DragItem> item = kitchen::SeatItem(this, targetGO, slot.Get(), true, true);
    if (!targetGO) {
        engine::Log::Info("dragItem is null");
        return;
    }
    MySuperInvoke::Run(kitchen::kSeatTime, engine::Action<>::Owned(this, [this] {
                           if (!soundName.empty()) MyPlaySound::Play(soundName, 0);
                           ParticleManager::Play(liZi.Get(), kParticleTime);
                           MyUGUI::Fade(displayItem.Get(), 1, kFadeTime);
                           MyUGUI::Fade(hideItem.Get(), 0, kFadeTime);
                       }));
    // The particles start at 0.2 s and run for 1 s, so the item is released at 1.2 s, just as they
    // end. A change to the seat or particle time needs the same change here.
    MySuperInvoke::Run(kContinueDelay, engine::Action<>::Owned(this, [item] {
                           if (DragItem* d = item.Get()) d->ContinueCtrl();
                       }));
}

void DaoLiZiAnim::Reflect(engine::TypeBuilder<DaoLiZiAnim>& t) {
    t.Method("Play", &DaoLiZiAnim::Play).Method("Finish", &DaoLiZiAnim::Finish);
}
