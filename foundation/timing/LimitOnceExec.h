// Allows an action keyed by (component, key text) once for the life of the scene's instance.
// Components are told apart by their never-reused handle identity.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/Singleton.h"

class LimitOnceExec : public Singleton<LimitOnceExec> {
    ENGINE_COMPONENT(LimitOnceExec, Singleton<LimitOnceExec>)
public:
    // True the first time for this (component, key), false afterwards; an empty component is logged
    // and refused.
    bool IsUsable(const std::string& key, const engine::Component* component);

    std::unordered_map<engine::ObjectId, std::vector<std::string>, engine::ObjectIdHash> data;
};
