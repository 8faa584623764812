/*
 * AnimPlay seats the food, plays the sound once it is in place and, after kEndDelay, applies the
 * chosen ending to it.
 */
#include "progress/kitchen/EatAnim.h"

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "progress/kitchen/KitchenPour.h"

void EatAnim::AnimPlay(engine::GameObject* targetGO) {
    engine::Ref<DragItem> item = kitchen::SeatItem(this, targetGO, slot.Get(), false, false);
    if (!targetGO) {
        engine::Log::Info("dragItem is null");
        return;
    }
    MySuperInvoke::Run(kitchen::kSeatTime, engine::Action<>::Owned(this, [this] { MyPlaySound::Play(soundName, 0); }));
    // The ending is copied at arrival, so changing the field during the wait does not affect food
    // already being eaten.
    const EatAnimFinTypeEnum ending = eatAnimFinType;
    MySuperInvoke::Run(
        kEndDelay, engine::Action<>::Owned(this, [item, ending] {
            DragItem* food = item.Get();
            // Food that has gone in the meantime needs no ending.
            if (!food) return;
            switch (ending) {
                case EatAnimFinTypeEnum::FoodHide:
                    MyUGUI::FadeImmediate(food->transform(), 0);
                    // Being transparent does not stop an object from catching the pointer, so
                    // raycasts are switched off as well.
                    food->gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
                    MyUGUI::Fade(food->transform(), 0, kHideFade);
                    food->ContinueCtrl();
                    break;
                // This ending leaves the food as it is and, unlike the other two, does not call
                // ContinueCtrl.
                case EatAnimFinTypeEnum::FoodMoveOut:
                    break;
                case EatAnimFinTypeEnum::FoodBakcHome:
                    food->ContinueCtrl();
                    break;
            }
        }));
}

void EatAnim::Reflect(engine::TypeBuilder<EatAnim>& t) { t.Method("Play", &EatAnim::Play); }
