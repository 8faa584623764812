/*
 * Moves a dropped item into its slot and hands it over in a single delayed call when the move
 * ends. AnimPlay also remembers the item in `target`, which DragItemUnlock uses later; nothing
 * here calls that method, so unlocking is left to a caller.
 */
#include "interaction/boxes/ItemMoveToNewPosAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/boxes/TargetAnimSteps.h"
#include "interaction/drag/DragItem.h"

namespace {
constexpr float kMoveSeconds = 0.2f;
}

void ItemMoveToNewPosAnim::Start() {
    // AnimPlay parents the item under `slot`, so the default has to be in place before the first
    // drop.
    if (!slot) slot = transform();
}

void ItemMoveToNewPosAnim::AnimPlay(engine::GameObject* targetGO) {
    if (!boxanim::Open(*this, targetGO)) return;
    engine::Transform* item = targetGO->transform();
    // Overwritten by each accepted drop, so DragItemUnlock acts on the latest item only.
    target = item;
    if (auto* canvas = targetGO->GetComponent<engine::Canvas>()) canvas->SetOverrideSorting(false);
    item->SetParent(slot.Get(), true);
    engine::Tweens::LocalMove(item, {0, 0, 0}, kMoveSeconds);
    engine::Tweens::Scale(item, 1.0f, kMoveSeconds);
    if (!soundName.empty()) MyPlaySound::Play(soundName, 0);
    engine::Ref<engine::GameObject> moved(targetGO);
    MySuperInvoke::Run(kMoveSeconds, engine::Action<>([self = engine::Ref<ItemMoveToNewPosAnim>(this), moved] {
                           engine::GameObject* g = moved.Get();
                           if (ItemMoveToNewPosAnim* anim = self.Get()) {
                               // Raised before ChangeParent, so listeners run while the item's
                               // home has not yet been changed. If this component is gone, both
                               // are skipped and Close still runs.
                               anim->itemMoveToEvent.Invoke();
                               if (g)
                                   if (DragItem* d = g->GetComponent<DragItem>()) d->ChangeParent(anim->slot.Get());
                           }
                           boxanim::Close(moved.Get());
                       }));
}

void ItemMoveToNewPosAnim::DragItemUnlock() {
    // Does nothing while `target` is empty or its item destroyed; a missing CanvasGroup is added.
    if (engine::Transform* item = target.Get())
        item->gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(true);
}
