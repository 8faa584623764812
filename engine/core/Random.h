// The current engine's seedable random source.
#pragma once

#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

struct Random {
    static void InitState(uint32_t seed) { Engine::Get().rng().seed(seed); }
    // Inclusive of both ends.
    static float Range(float min, float max);
    // Inclusive of min, exclusive of max (min when max <= min).
    static int Range(int min, int max);
    static float value();  // [0, 1] inclusive
    // A rotation drawn uniformly over all rotations (Shoemake's method, three draws of the seeded
    // generator); always a unit quaternion.
    static Quaternion rotationUniform();
};

}  // namespace engine
