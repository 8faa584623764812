// A cross-fade driven by stirring: beside a RotatingTouchControl it listens to the control's
// progress v and fades `ToHideItem` to 1 - v and `ToShowItem` to v over 0.1 s, so the stirred thing
// turns from one look into the other.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class RotatingTouchValueEvent : public engine::Behaviour {
    ENGINE_COMPONENT(RotatingTouchValueEvent, engine::Behaviour)
public:
    RotatingTouchValueEvent() = default;
    RotatingTouchValueEvent(const RotatingTouchValueEvent&) = default;

    engine::Ref<engine::Transform> ToHideItem;
    engine::Ref<engine::Transform> ToShowItem;
    engine::Event<> finEvent;

    void Play() {}
    void ValueChange(float value);
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<RotatingTouchValueEvent>& t);

protected:
    void Start() override;
};
