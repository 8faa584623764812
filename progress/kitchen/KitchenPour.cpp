/*
 * Moves whole items and loose pieces with tweens. Seating ends the guide hint, hands the item to
 * the launcher and glides it into its slot; pouring sends a node's children to another node and
 * re-parents each on landing. PieceStagger gives a delay a caller can pass to the pour.
 */
#include "progress/kitchen/KitchenPour.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "interaction/boxes/ItemFlyInOut.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/DragItemAnimLauncher.h"
#include "interaction/guide/Guide.h"

namespace kitchen {

// The hint ends even when the item is missing or destroyed, which gives an empty result. Parenting
// precedes the tweens because their zero targets are local to the slot.
engine::Ref<DragItem> SeatItem(DragItemAnimLauncher* anim, engine::GameObject* item, engine::Transform* slot,
                               bool overrideSorting, bool rotate) {
    Guide::Instance()->End();
    if (!item || item->destroyed()) return {};
    item->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    engine::Ref<DragItem> drag(item->GetComponent<DragItem>());
    anim->DragItemActionStart(item);
    item->GetOrAddComponent<engine::Canvas>()->SetOverrideSorting(overrideSorting);
    if (slot) {
        item->transform()->SetParent(slot, true);
        engine::Tweens::LocalMove(item->transform(), {0, 0, 0}, kSeatTime);
        if (rotate) engine::Tweens::LocalRotate(item->transform(), {0, 0, 0}, kSeatTime);
    }
    return drag;
}

ItemFlyInOut* FlyInAbove(const engine::Component* c) {
    return c ? c->gameObject()->GetComponentInParent<ItemFlyInOut>(true) : nullptr;
}

// With 2.5 s and 4 pieces the step is (2.5 - 0.5) / 4 = 0.5 s, so the last starts at 1.5 s and
// lands at 2 s. The check on n avoids dividing by zero.
float PieceStagger(float playingTime, int n) {
    if (n <= 0) return 0;
    const float s = (playingTime - kPieceFlyTime) / static_cast<float>(n);
    return s > 0 ? s : 0;
}

// With no children no tween starts, so `lastLanded` does not run.
void PourChildren(engine::Transform* from, engine::Transform* to, float offset, float stagger,
                  std::function<void()> lastLanded) {
    if (!from || !to) return;
    // The list is taken first: landing pieces change parents.
    std::vector<engine::Transform*> pieces = from->Children();
    const engine::Ref<engine::Transform> target(to);
    for (size_t i = 0; i < pieces.size(); ++i) {
        // The landing point is fixed now; a target that moves later is not followed.
        const engine::Vector3 land = to->position() + engine::Vector3{engine::Random::Range(-offset, offset),
                                                                      engine::Random::Range(-offset, offset), 0};
        const engine::Ref<engine::Transform> piece(pieces[i]);
        const bool last = i + 1 == pieces.size();
        engine::Tweens::Move(pieces[i], land, kPieceFlyTime)
            .SetDelay(stagger * static_cast<float>(i))
            .OnComplete([piece, target, last, lastLanded] {
                // Either node may be gone by landing time, so both are looked up again;
                // `lastLanded` runs regardless.
                if (engine::Transform* p = piece.Get())
                    if (engine::Transform* t = target.Get()) p->SetParent(t, true);
                if (last && lastLanded) lastLanded();
            });
    }
}

}  // namespace kitchen
