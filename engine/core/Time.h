// Frame time of the current engine: scaled and unscaled time and deltas, time scale, frame count.
#pragma once

#include <cstdint>

#include "engine/core/Engine.h"

namespace engine {

struct Time {
    static float time() { return Engine::Get().time(); }
    static float deltaTime() { return Engine::Get().deltaTime(); }
    static float unscaledTime() { return Engine::Get().unscaledTime(); }
    static float unscaledDeltaTime() { return Engine::Get().unscaledDeltaTime(); }
    static float timeScale() { return Engine::Get().timeScale(); }
    static void SetTimeScale(float s) { Engine::Get().SetTimeScale(s); }
    static int64_t frameCount() { return Engine::Get().frameCount(); }
};

}  // namespace engine
