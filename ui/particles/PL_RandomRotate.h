// An object that keeps turning towards random rotations: a new target rotation (uniform over all
// rotations, from the engine's seeded generator) at the start and every `rotateEverySecond` seconds;
// each frame the rotation moves towards it by the frame's duration as the fraction.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class PL_RandomRotate : public engine::Behaviour {
    ENGINE_COMPONENT(PL_RandomRotate, engine::Behaviour)
public:
    PL_RandomRotate() = default;
    PL_RandomRotate(const PL_RandomRotate&) = default;

    engine::Quaternion rotTarget;
    float rotateEverySecond = 1;

    // Draws a new target rotation.
    void NewTarget();

    static void Reflect(engine::TypeBuilder<PL_RandomRotate>& t) { t.Method("NewTarget", &PL_RandomRotate::NewTarget); }

protected:
    void Start() override;
    void Update() override;
};
