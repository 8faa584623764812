/*
 * Remembers the used keys per component, and nothing here removes them.
 */
#include "foundation/timing/LimitOnceExec.h"

#include <algorithm>

#include "engine/core/Log.h"

bool LimitOnceExec::IsUsable(const std::string& key, const engine::Component* component) {
    if (!component) {
        engine::Log::Error("LimitOnceExec.IsUsable: the component is empty");
        return false;
    }
    auto& used = data[component->Id()];
    // A linear search, so the cost of a call grows with the number of keys the component has used.
    if (std::find(used.begin(), used.end(), key) != used.end()) return false;
    used.push_back(key);
    return true;
}
