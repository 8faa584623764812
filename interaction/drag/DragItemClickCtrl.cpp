/*
 * Tells a click from a drag by the pointer's path length. The press resets the sum, Update extends
 * it each frame, and the release ends tracking before raising the event.
 */
#include "interaction/drag/DragItemClickCtrl.h"

#include "engine/input/Input.h"

namespace {
constexpr float kClickTravel = 10.0f;  // pixels
}

void DragItemClickCtrl::OnPointerDown(engine::PointerEventData&) {
    clickStart = true;
    lastClickPos = engine::Input::mousePosition();
    moveDistance = 0;
}

void DragItemClickCtrl::Update() {
    if (!clickStart) return;
    const engine::Vector3 now = engine::Input::mousePosition();
    // Sums the path, not the displacement: 6 pixels out and 6 back count as 12, so no click.
    moveDistance += engine::Vector3::Distance(lastClickPos, now);
    lastClickPos = now;
}

void DragItemClickCtrl::OnPointerUp(engine::PointerEventData&) {
    if (!clickStart) return;
    clickStart = false;
    if (moveDistance < kClickTravel) clickEvent.Invoke();
}
