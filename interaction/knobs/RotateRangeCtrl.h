// A slot turned between two angle sets by a value: Play(v) turns `rotateSlot` over 0.1 s (shortest
// way, local angles) to angle1 + (angle2 - angle1) x v per axis, v clamped to 0..1.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class RotateRangeCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(RotateRangeCtrl, engine::Behaviour)
public:
    RotateRangeCtrl() = default;
    RotateRangeCtrl(const RotateRangeCtrl&) = default;

    engine::Ref<engine::Transform> rotateSlot;
    engine::Vector3 angle1;
    engine::Vector3 angle2;
    engine::Event<> finEvent;

    void Play(float value);
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<RotateRangeCtrl>& t);
};
