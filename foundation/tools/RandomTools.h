// Random yes/no draws.
#pragma once

#include "engine/core/Engine.h"

struct RandomTools {
    // True when a uniform draw between 0 and 1 is below successRate.
    static bool GetBool(float successRate) { return engine::Random::value() < successRate; }
};
