/*
 * Freezes a drag item that has reached its target and, in the default animation, releases it after
 * a fixed wait. AnimPlay freezes through the virtual DragItemActionStart, so a subclass's version
 * takes part, and a delayed call then hands control back with ContinueCtrl. SeatItem does just the
 * taking over; whoever uses it must release the item afterwards.
 */
#include "interaction/drag/DragItemAnimLauncher.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/drag/DragItem.h"
#include "interaction/guide/Guide.h"

namespace {
constexpr float kContinueDelay = 1.0f;
}

void DragItemAnimLauncher::AnimPlay(engine::GameObject* targetGO) {
    Guide::Instance()->End();
    if (!targetGO || targetGO->destroyed()) {
        engine::Log::Info("dragItem is null");
        return;
    }
    targetGO->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    ActionTriggerItem* found = ActionTriggerItem::On(targetGO);
    // Kept as a Ref to the behaviour because the item may be destroyed during the wait; Resolve
    // then gets the interface back from it.
    engine::Ref<engine::Behaviour> item(found ? found->ItemBehaviour() : nullptr);
    DragItemActionStart(targetGO);
    engine::Ref<engine::GameObject> target(targetGO);
    // The continuation works on the drag item: it is skipped for whatever is gone by then.
    MySuperInvoke::Run(kContinueDelay, engine::Action<>([target, item] {
                           if (engine::GameObject* g = target.Get())
                               g->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(true);
                           if (ActionTriggerItem* d = ActionTriggerItem::Resolve(item)) d->ContinueCtrl();
                       }));
}

void DragItemAnimLauncher::DragItemActionStart(engine::GameObject* targetGO) {
    ActionTriggerItem* item = ActionTriggerItem::On(targetGO);
    if (!item) {
        engine::Log::Info("dragItem is null");
        return;
    }
    item->ActionStart();
}

void DragItemAnimLauncher::Reflect(engine::TypeBuilder<DragItemAnimLauncher>& t) {
    t.Method("AnimPlay", &DragItemAnimLauncher::AnimPlay)
        .Method("DragItemActionStart", &DragItemAnimLauncher::DragItemActionStart)
        .Method("ShowGuide", &DragItemAnimLauncher::ShowGuide);
}

void DragItemAnimLauncher::SeatItem(engine::GameObject* targetGO, engine::Transform* slot, float seatTime) {
    targetGO->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    DragItemActionStart(targetGO);
    // Must follow the freeze: DragItem::ActionStart switches overriding off when
    // ChangeTopCanvasWhenDrag is set.
    targetGO->GetOrAddComponent<engine::Canvas>()->SetOverrideSorting(true);
    if (!slot) return;
    // Comes before the tweens, whose zero position and rotation are meant relative to the slot.
    targetGO->transform()->SetParent(slot, true);
    engine::Tweens::LocalMove(targetGO->transform(), {0, 0, 0}, seatTime);
    engine::Tweens::LocalRotate(targetGO->transform(), {0, 0, 0}, seatTime);
}
