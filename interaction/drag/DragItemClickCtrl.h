// A click test that tolerates a little pointer travel: a press on the object starts tracking, each
// frame adds the mouse's travel, and a release with less than 10 pixels of travel raises
// `clickEvent`. A release without a tracked press does nothing.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

class DragItemClickCtrl : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
    ENGINE_COMPONENT(DragItemClickCtrl, engine::Behaviour)
public:
    DragItemClickCtrl() = default;
    DragItemClickCtrl(const DragItemClickCtrl&) = default;

    engine::Event<> clickEvent;
    bool clickStart = false;        // a press is tracked
    engine::Vector3 lastClickPos;   // screen pixels
    float moveDistance = 0;         // travel since the press, screen pixels

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Update() override;
};
