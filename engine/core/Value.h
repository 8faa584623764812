// The argument of a call by method name: nothing, a float, an int, a bool, a text or a scene object.
#pragma once

#include <string>
#include <variant>

#include "engine/core/Object.h"

namespace engine {

class GameObject;

using Value = std::variant<std::monostate, float, int, bool, std::string, Ref<GameObject>>;

enum class ArgKind { None, Float, Int, Bool, String, Object };

}  // namespace engine
