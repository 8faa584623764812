// Removes its object `time` seconds of scaled game time after it first becomes active.
#pragma once

#include "engine/core/Component.h"

class DestroyByTime : public engine::Behaviour {
    ENGINE_COMPONENT(DestroyByTime, engine::Behaviour)
public:
    float time = 1.5f;

    // Destroys the own object at the end of the frame.
    void DestorySelf();

    static void Reflect(engine::TypeBuilder<DestroyByTime>& t) { t.Method("DestorySelf", &DestroyByTime::DestorySelf); }

protected:
    void Start() override;
};
