// Components by type name, as scene data names them. The program's component types are known by
// their class names from start-up (game::RegisterTypes, called first in main).
#pragma once

#include <string>

#include "engine/core/GameObject.h"

struct MethodExtensionForComponent {
    // Adds a component of the type of that name; an unknown name is logged and gives nullptr.
    static engine::Component* AddComponentWithName(engine::GameObject* obj, const std::string& componentName);
    static engine::Component* AddComponentWithName(engine::Transform* node, const std::string& componentName);
    // The object's component of that type name, else a new one as above.
    static engine::Component* GetOrAddComponentWithName(engine::GameObject* obj, const std::string& componentName);
    static engine::Component* GetOrAddComponentWithName(engine::Transform* node, const std::string& componentName);
};
