// Templates by resource path, on the current engine.
#pragma once

#include <string_view>

#include "engine/core/Engine.h"

namespace engine {

struct Resources {
    static GameObject* Load(std::string_view path) { return Engine::Get().LoadResource(path); }
};

}  // namespace engine
