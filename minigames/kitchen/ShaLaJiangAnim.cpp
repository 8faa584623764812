/*
 * Plays a pouring scene when an item is dropped: the item is seated, then two independent timers,
 * both counted from the drop, start the pour and hand the item back. The pour's fades run from 0.3
 * to 3.3 s, so they are over before the bottle goes on at 3.5 s.
 */
#include "minigames/kitchen/ShaLaJiangAnim.h"

#include "engine//core/Log.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "interaction/guide/Guide.h"
#include "ui/moves/UIMovePath.h"
#include "ui/particles/ParticleManager.h"

void ShaLaJiangAnim::AnimPlay(engine::GameObject* targetGO) {
    // Ended before the target is checked, so the guide goes away even when there is nothing to
    // pour.
    Guide::Instance()->End();
    if (!targetGO || targetGO->destroyed()) {
        engine::Log::Info("dragItem is null");
        return;
    }
    // Held as a Ref, because the bottle may be destroyed during the 3.5 s wait.
    engine::Ref<DragItem> bottle(targetGO->GetComponent<DragItem>());
    SeatItem(targetGO, slot.Get(), kSeatTime);
    MySuperInvoke::Run(kPourDelay, engine::Action<>::Owned(this, [this] {
                           if (UIMovePath* path = movePath.Get()) path->Move();
                           ParticleManager::Play(liZi.Get());
                           MyPlaySound::Play("倒牛奶", 0);
                           MyUGUI::Fade(displayItem.Get(), 1, kPourFade);
                           MyUGUI::Fade(hideItem.Get(), 0, kPourFade);
                       }));
    MySuperInvoke::Run(kContinueDelay, engine::Action<>::Owned(this, [bottle] {
                           if (DragItem* b = bottle.Get()) {
                               // Pointer hits are let through to the bottle again before its
                               // control continues.
                               b->gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(true);
                               b->ContinueCtrl();
                           }
                       }));
}
