// Reports the pointer's movement while pressed: each frame the mouse moved since the last one,
// `OnTouch` is raised with the movement in screen pixels.
//
// Overridable in order: the pointer down and up handlers.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"
#include "interaction/triggers/TriggerEvent.h"

class TouchAreaBase : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
    ENGINE_COMPONENT(TouchAreaBase, engine::Behaviour)
public:
    TouchAreaBase() = default;
    TouchAreaBase(const TouchAreaBase&) = default;

    bool isStartTouch = false;
    engine::Vector3 lastTouchPosition;
    float value = 1;  // for subclasses and scene data
    MyTouchEvent OnTouch;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Update() override;
};
