// A point of a cut (DragDrawLineManager2 / 3): a drop target of the cutting drag item. Reaching it ends
// the hints, lets pointer hits pass through the item and freezes it; `animTime` later (set by the
// manager above) the item takes hits again and goes on (DragItem::ContinueCtrl). In the same call the
// point reports to the cut managers among its parents (AddScore, manager 2 first) and shows `imgNew`,
// which is hidden when it starts.
#pragma once

#include "engine/core/GameObject.h"
#include "interaction/drag/DragItemAnimLauncher.h"

class DragDrawLineItemAnim : public DragItemAnimLauncher {
    ENGINE_COMPONENT(DragDrawLineItemAnim, DragItemAnimLauncher)
public:
    DragDrawLineItemAnim() = default;
    DragDrawLineItemAnim(const DragDrawLineItemAnim&) = default;

    engine::Ref<engine::GameObject> imgNew;  // shown when the point is reached
    float animTime = 0.1f;                   // how long the item waits before it may go on

    void AnimPlay(engine::GameObject* targetGO) override;
    void Play() {}

    static void Reflect(engine::TypeBuilder<DragDrawLineItemAnim>& t);

protected:
    void Start() override;
};
