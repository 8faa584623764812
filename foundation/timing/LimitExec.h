// Rate limiter of the scene: an action keyed by (component, key text) is allowed at most once per
// interval of scaled game time. Components are told apart by their handle identity, which is never
// reused, so a new component never inherits the window of a destroyed one.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Object.h"
#include "foundation/Singleton.h"

struct LimitExecStruct {
    std::string key;
    float lastExecTime = 0;  // scaled time of the last allowed call
};

class LimitExec : public Singleton<LimitExec> {
    ENGINE_COMPONENT(LimitExec, Singleton<LimitExec>)
public:
    // True for the first call of (component, key); afterwards only for a call strictly later than the
    // last allowed one plus the interval. A negative interval allows the first call only. An empty
    // component is logged and refused.
    bool IsUsable(const std::string& key, float intervalTime, const engine::Component* component);

    std::unordered_map<engine::ObjectId, std::unordered_map<std::string, LimitExecStruct>, engine::ObjectIdHash> data;
};
