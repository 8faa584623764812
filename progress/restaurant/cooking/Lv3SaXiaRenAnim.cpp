/*
 * Plays the pouring of a dragged container over a dish as a set of nested timers. AnimPlay seats
 * the container first, and everything else is counted from the moment it is seated. The container
 * is carried through the timers as a Ref, so it may disappear on the way without stopping the
 * dish's own fades.
 */
#include "progress/restaurant/cooking/Lv3SaXiaRenAnim.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "interaction/guide/Guide.h"
#include "minigames/sprinkle/SaGuoLiAnim.h"

void Lv3SaXiaRenAnim::AnimPlay(engine::GameObject* targetGO) {
    Guide::Instance()->End();
    if (!targetGO || targetGO->destroyed()) {
        engine::Log::Info("dragItem is null");
        return;
    }
    engine::Ref<DragItem> item(targetGO->GetComponent<DragItem>());
    SeatItem(targetGO, slot.Get(), kSeatTime);
    // The wait equals the seating time, so the sprinkling starts when the container has reached
    // the slot.
    MySuperInvoke::Run(
        kSeatTime, engine::Action<>::Owned(this, [this, item] {
            if (SaGuoLiAnim* sprinkle = saGuoLiAnim.Get()) sprinkle->Play();
            if (!soundName.empty()) MyPlaySound::Play(soundName, 0);
            MyUGUI::Fade(hideItem1.Get(), 0, kFade);
            // This timer and the next both start at the pour. Counted from AnimPlay, the result
            // begins to fade in at 1.0 s and is full at 1.5 s, and the container goes on at 1.7 s.
            MySuperInvoke::Run(kResultDelay, engine::Action<>::Owned(this, [this] {
                                   MyUGUI::Fade(displayItem.Get(), 1, kFade);
                                   MyUGUI::Fade(hideItem2.Get(), 0, kFade);
                               }));
            MySuperInvoke::Run(
                kContinueDelay, engine::Action<>::Owned(this, [item] {
                    if (DragItem* d = item.Get()) {
                        // Raycasts are switched on before ContinueCtrl, so the container can
                        // receive pointer input again when control returns to it.
                        d->gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(true);
                        d->ContinueCtrl();
                    }
                }));
        }));
}

void Lv3SaXiaRenAnim::Reflect(engine::TypeBuilder<Lv3SaXiaRenAnim>& t) { t.Method("Finish", &Lv3SaXiaRenAnim::Finish); }
