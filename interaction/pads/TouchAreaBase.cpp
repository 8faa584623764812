/*
 * The pointer handlers set the flag and the reference point, and Update raises the difference and
 * moves the reference on, so the movements within a press add up without gaps.
 */
#include "interaction/pads/TouchAreaBase.h"

#include "engine/input/Input.h"

void TouchAreaBase::OnPointerDown(engine::PointerEventData&) {
    isStartTouch = true;
    lastTouchPosition = engine::Input::mousePosition();
}

void TouchAreaBase::OnPointerUp(engine::PointerEventData&) { isStartTouch = false; }

void TouchAreaBase::Update() {
    if (!isStartTouch) return;
    const engine::Vector3 now = engine::Input::mousePosition();
    if (now.x == lastTouchPosition.x && now.y == lastTouchPosition.y && now.z == lastTouchPosition.z) return;
    OnTouch.Invoke(now - lastTouchPosition);
    lastTouchPosition = now;
}
