/*
 * Takes the step from dragging to done by distance. Init settles the reach and makes sure a drag
 * component exists; Update measures while that component reports a drag, and InArea takes over
 * once the item is close. From then on a tween carries the item, and its completion calls
 * NextStep. `CanUsed` is the latch between the two phases.
 */
#include "interaction/follow/DragOneTime.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/ui/CoordinateConversion.h"
#include "interaction/drop/UIDragFSM.h"

void DragOneTime::Reflect(engine::TypeBuilder<DragOneTime>& t) { t.Method("InArea", &DragOneTime::InArea); }

void DragOneTime::Init() {
    engine::GameObject* item = This();
    dragFSM = item->GetComponent<UIDragFSM>();
    if (!dragFSM) {
        UIDragFSM* fsm = item->AddComponent<UIDragFSM>();
        fsm->ResetPosWhenDragEnd = true;
        fsm->UseStartPos = true;
        dragFSM = fsm;
    }
    engine::GameObject* target = targetPosGO.Get();
    if (!target) {
        engine::Log::Info("trigger is null");
        return;
    }
    // Update compares world positions, so the canvas width is converted: at 0.01 world units per
    // canvas unit, a target 150 wide is reached within 1.5.
    if (targetDistance <= 0) {
        auto* rect = dynamic_cast<engine::RectTransform*>(target->transform());
        targetDistance = (rect ? rect->rect().width : 0) * CoordinateConversion::UIDistance2World();
    }
}

void DragOneTime::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    if (UIDragFSM* fsm = dragFSM.Get()) fsm->SetEnabled(value);
    if (!value) return;
    // Stops a slide left over from InArea, whose completion would end the new run.
    tweener.Kill();
    engine::Transform* item = This()->transform();
    item->SetLocalScale({0, 0, 0});
    engine::Tweens::Scale(item, 1.0f, kPopTime);
}

void DragOneTime::Update() {
    UIDragFSM* fsm = dragFSM.Get();
    engine::GameObject* target = targetPosGO.Get();
    if (!CanUsed || !fsm || !fsm->isDraging || !target) return;
    // In x and y: the item and the target may stand in different planes.
    const engine::Vector3 a = This()->transform()->position(), b = target->transform()->position();
    const float d = engine::Vector2::Distance({a.x, a.y}, {b.x, b.y});
    engine::Log::Info("DragOneTime distance " + std::to_string(d));
    if (d < targetDistance) InArea();
}

void DragOneTime::InArea() {
    // Cleared first, or Update would start another slide in each frame the item stays in reach.
    CanUsed = false;
    engine::Log::Info("InArea");
    if (UIDragFSM* fsm = dragFSM.Get()) fsm->SetEnabled(false);
    engine::GameObject* target = targetPosGO.Get();
    if (!target) return;
    engine::Ref<DragOneTime> self(this);
    tweener = engine::Tweens::Move(This()->transform(), target->transform()->position(), kMoveTime).OnComplete([self] {
        if (DragOneTime* d = self.Get()) d->NextStep();
    });
}
