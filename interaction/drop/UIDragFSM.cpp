/*
 * Moves the element in two separate ways, by the engine's drag events and by the `followMouse`
 * polling in Update, and both end in the same point test. Start records the home parent, canvas
 * and position that OnBeginDrag and OnEndDrag rely on.
 */
#include "interaction/drop/UIDragFSM.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Canvas.h"
#include "foundation/ui/CoordinateConversion.h"
#include "foundation/ui/PointerInput.h"
#include "interaction/triggers/TriggerActivation.h"

void UIDragFSM::Reflect(engine::TypeBuilder<UIDragFSM>& t) {
    t.Method("FollowMouseStart", &UIDragFSM::FollowMouseStart)
        .Method("FollowMouseEnd", &UIDragFSM::FollowMouseEnd)
        .Method("TriggerCheck", static_cast<void (UIDragFSM::*)()>(&UIDragFSM::TriggerCheck))
        .Method("SendEvent", &UIDragFSM::SendEvent);
}

void UIDragFSM::Start() {
    if (TopLayerWhenDrag) {
        // Recorded once, so a drop returns the element to this parent even if it was moved
        // elsewhere before the drag.
        if (engine::Transform* parent = transform()->parent()) parentTran = dynamic_cast<engine::RectTransform*>(parent);
        parentCanvas = GetComponentInParent<engine::Canvas>();
    }
    if (!mainGO) mainGO = gameObject();
    if (UseStartPos)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
            const engine::Vector2 a = rect->anchoredPosition();
            defaultPos = {a.x, a.y, 0};
        }
}

// The pointer's world point lies in the camera's plane; the element keeps to its canvas's plane.
void UIDragFSM::FollowPointer() { pointer::PlaceUnder(transform()); }

void UIDragFSM::OnBeginDrag(engine::PointerEventData&) {
    if (!TopLayerWhenDrag) return;
    if (engine::Canvas* canvas = parentCanvas.Get()) transform()->SetParent(canvas->transform(), true);
}

void UIDragFSM::OnDrag(engine::PointerEventData&) {
    isDraging = true;
    FollowPointer();
    if (isTriggerWithDraging) TriggerCheck();
}

// The order matters. The drop point is saved before the parent or position changes, the parent is
// restored before the anchored position, which is relative to it, and the test comes last with the
// saved point. That point is the element's own position, not `Point`.
void UIDragFSM::OnEndDrag(engine::PointerEventData&) {
    isDraging = false;
    dropPoint_ = transform()->position();
    if (TopLayerWhenDrag)
        if (engine::RectTransform* home = parentTran.Get()) transform()->SetParent(home, true);
    if (ResetPosWhenDragEnd)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->SetAnchoredPosition3D(defaultPos);
    if (isTriggerWithDragEnd) TriggerCheck(dropPoint_);
}

// Hover testing covers frames in which the pointer rests and no drag event comes. Following tests
// each frame, whatever the flags say.
void UIDragFSM::Update() {
    if (isTriggerWithHover && isDraging) TriggerCheck();
    if (!followMouse) return;
    // The frame that finds the button up neither moves nor tests.
    if (!engine::Input::GetMouseButton(0)) {
        followMouse = false;
        return;
    }
    FollowPointer();
    TriggerCheck();
}

void UIDragFSM::TriggerCheck() {
    engine::Transform* point = Point.Get();
    TriggerCheck((point ? point : transform())->position());
}

void UIDragFSM::TriggerCheck(engine::Vector3 position) {
    const int mask = castLayerMask.value != 0 ? castLayerMask.value : engine::Physics2D::DefaultRaycastLayers;
    const engine::Vector2 p{position.x, position.y};
    // Start and end are the same, so the line is a point. Colliders without a TriggerActivation
    // are passed over: for hits on a plain collider, then triggers A and B, only A is activated.
    for (const auto& hit : engine::Physics2D::LinecastAll(p, p, mask)) {
        engine::Collider2D* collider = hit.collider.Get();
        if (!collider) continue;
        if (auto* trigger = collider->gameObject()->GetComponent<TriggerActivation>()) {
            trigger->Activation(position, mainGO.Get());
            return;
        }
    }
}
