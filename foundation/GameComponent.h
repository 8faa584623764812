// Makes a game component type known by its class name from program start, so scene data can add
// it by name (MethodExtensionForComponent::AddComponentWithName) before any copy of it exists.
// Put one line in the component's source file:  GAME_COMPONENT_TYPE(LoopExec)
#pragma once

#include "engine/core/Type.h"

#define GAME_COMPONENT_TYPE(T) \
    [[maybe_unused]] static const bool kGameComponentType_##T = (T::StaticType(), true)
