// Frame time of the current engine: scaled and unscaled time and deltas, time scale, frame count.
// time() and unscaledTime() are the nearest floats to double-precision master clocks, so a game
// left running for hours keeps exact frame steps; deltas are 32-bit.
#pragma once

#include <cstdint>

#include "engine/core/Engine.h"

namespace engine {

struct Time {
    static float time() { return Engine::Get().time(); }
    static float deltaTime() { return Engine::Get().deltaTime(); }
    static float unscaledTime() { return Engine::Get().unscaledTime(); }
    static float unscaledDeltaTime() { return Engine::Get().unscaledDeltaTime(); }
    // The master clocks behind time() and unscaledTime().
    static double timeAsDouble() { return Engine::Get().timeAsDouble(); }
    static double unscaledTimeAsDouble() { return Engine::Get().unscaledTimeAsDouble(); }
    static float timeScale() { return Engine::Get().timeScale(); }
    static void SetTimeScale(float s) { Engine::Get().SetTimeScale(s); }
    static int64_t frameCount() { return Engine::Get().frameCount(); }
};

}  // namespace engine
