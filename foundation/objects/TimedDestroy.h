// Removes its object 3 seconds of scaled game time after it first becomes active.
#pragma once

#include "engine/core/Component.h"

class TimedDestroy : public engine::Behaviour {
    ENGINE_COMPONENT(TimedDestroy, engine::Behaviour)
protected:
    void Start() override;
};
