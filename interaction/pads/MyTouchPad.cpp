/*
 * The pointer handlers open and close the check and set its reference point and time, and Update
 * measures the mouse against them each frame.
 */
#include "interaction/pads/MyTouchPad.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

void MyTouchPad::OnPointerDown(engine::PointerEventData&) {
    startCheck = true;
    lastTouchPos = engine::Input::mousePosition();
    lastCheckTime = engine::Time::time();
}

void MyTouchPad::OnPointerUp(engine::PointerEventData&) { startCheck = false; }

void MyTouchPad::Update() {
    if (!isPlaying || !startCheck) return;
    const float now = engine::Time::time();
    const engine::Vector3 mouse = engine::Input::mousePosition();
    // The reference moves only on an event, so slow rubbing adds up: at 2 pixels a frame the third
    // frame passes 5.
    if (now - lastCheckTime > checkTimeInterval && engine::Vector3::Distance(mouse, lastTouchPos) > checkDistanceInterval) {
        touchEvent.Invoke();
        lastTouchPos = mouse;
        lastCheckTime = now;
    }
}

void MyTouchPad::Reflect(engine::TypeBuilder<MyTouchPad>& t) {
    t.Method("Play", &MyTouchPad::Play).Method("Stop", &MyTouchPad::Stop);
}
