// Raises `touchEvent` while the player rubs over it: between Play and Stop, while pressed, each time
// more than `checkTimeInterval` has passed since the last event and the mouse lies more than
// `checkDistanceInterval` pixels from where it was then. The press itself is the first reference
// point, so a still finger raises nothing.
//
// Overridable in order: the pointer down and up handlers.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

class MyTouchPad : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
    ENGINE_COMPONENT(MyTouchPad, engine::Behaviour)
public:
    MyTouchPad() = default;
    MyTouchPad(const MyTouchPad&) = default;

    engine::Event<> touchEvent;
    float checkTimeInterval = 0.1f;     // seconds
    float checkDistanceInterval = 5;    // screen pixels
    bool startCheck = false;            // pressed
    float lastCheckTime = 0;
    engine::Vector3 lastTouchPos;
    bool isPlaying = false;

    void Play() { isPlaying = true; }
    void Stop() { isPlaying = false; }
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    static void Reflect(engine::TypeBuilder<MyTouchPad>& t);

protected:
    void Update() override;
};
