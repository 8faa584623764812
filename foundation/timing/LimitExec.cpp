/*
 * Keeps the time of the last allowed call per component and key, and compares it with the current
 * game time.
 */
#include "foundation/timing/LimitExec.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

bool LimitExec::IsUsable(const std::string& key, float intervalTime, const engine::Component* component) {
    if (!component) {
        engine::Log::Error("LimitExec.IsUsable: the component is empty");
        return false;
    }
    float now = engine::Time::time();
    auto& keys = data[component->Id()];
    auto it = keys.find(key);
    if (it == keys.end()) {
        keys.emplace(key, LimitExecStruct{key, now});
        return true;
    }
    if (intervalTime < 0) return false;
    // With a last call at 10 and an interval of 2, 12 is refused and 12.5 allowed. Refused calls
    // do not move the window.
    if (now > it->second.lastExecTime + intervalTime) {
        it->second.lastExecTime = now;
        return true;
    }
    return false;
}
