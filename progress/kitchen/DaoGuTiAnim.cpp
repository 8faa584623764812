/*
 * AnimPlay seats the item and sets two timers, one for the pour and one for releasing the item.
 * Play can also be called by name, and then it pours without seating anything.
 */
#include "progress/kitchen/DaoGuTiAnim.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/boxes/ItemFlyInOut.h"
#include "interaction/drag/DragItem.h"
#include "progress/kitchen/KitchenPour.h"
#include "ui/particles/ParticleManager.h"

void DaoGuTiAnim::Start() {
    if (ItemFlyInOut* flyIn = kitchen::FlyInAbove(this)) flyIn->PlayingTime = PlayingTime;
}

void DaoGuTiAnim::AnimPlay(engine::GameObject* targetGO) {
    engine::Ref<DragItem> item = kitchen::SeatItem(this, targetGO, slot.Get(), true, true);
    // With no target nothing is scheduled, so there is neither a pour nor an item to release.
    if (!targetGO) {
        engine::Log::Info("dragItem is null");
        return;
    }
    MySuperInvoke::Run(kitchen::kSeatTime, engine::Action<>::Method(this, &DaoGuTiAnim::Play));
    // Both delays count from the arrival, so the item goes on at 0.2 + 1.5 = 1.7 s, whatever
    // PlayingTime is.
    MySuperInvoke::Run(kitchen::kSeatTime + kContinueAfterPour, engine::Action<>::Owned(this, [item] {
                           if (DragItem* d = item.Get()) d->ContinueCtrl();
                       }));
}

void DaoGuTiAnim::Play() {
    startMsg.SendMessage();
    if (!soundName.empty()) MyPlaySound::Play(soundName, 0);
    engine::Transform* from = moveItemParent.Get();
    const int n = from ? from->childCount() : 0;
    kitchen::PourChildren(from, moveTargetParent.Get(), flyOffset, kitchen::PieceStagger(PlayingTime, n));
    engine::Transform* result = showItem.Get();
    if (!result) return;
    // The clamp keeps the duration from going negative: a PlayingTime of 2 gives a 1.5 s fade,
    // while 0.5 or less gives 0.
    const float fade = PlayingTime - kitchen::kPieceFlyTime > 0 ? PlayingTime - kitchen::kPieceFlyTime : 0;
    MyUGUI::Fade(result, 1, fade);
    engine::Ref<engine::Transform> ref(result);
    MySuperInvoke::Run(fade,
                       engine::Action<>::Owned(this, [ref] { ParticleManager::SmallSuccess(ref.Get(), true, true); }));
}

void DaoGuTiAnim::Reflect(engine::TypeBuilder<DaoGuTiAnim>& t) { t.Method("Play", &DaoGuTiAnim::Play); }
