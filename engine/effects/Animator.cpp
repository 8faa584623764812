/*
 * Stores animator parameters by name and logs trigger and play calls with the scaled game time.
 * Current trigger flags and the trigger history are separate, so resetting a flag leaves the log
 * intact.
 */
#include "engine/effects/Animator.h"

#include "engine/core/Engine.h"

namespace engine {

void Animator::SetTrigger(std::string_view name) {
    setTriggers_[std::string(name)] = true;
    // Logged even if the trigger is already set, so repeated calls add repeated records.
    triggers_.push_back({std::string(name), Time::time(), Time::frameCount()});
}

void Animator::ResetTrigger(std::string_view name) {
    auto it = setTriggers_.find(name);
    // An unknown name is ignored and no entry is created.
    if (it != setTriggers_.end()) it->second = false;
}

bool Animator::GetTrigger(std::string_view name) const {
    auto it = setTriggers_.find(name);
    return it != setTriggers_.end() && it->second;
}

bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

int Animator::GetInteger(std::string_view name) const {
    auto it = ints_.find(name);
    return it != ints_.end() ? it->second : 0;
}

float Animator::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it != floats_.end() ? it->second : 0.0f;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    state_ = std::string(stateName);
    plays_.push_back({state_, layer, normalizedTime, Time::time()});
}

int Animator::TriggerCount(std::string_view name) const {
    // Counts history, not the flag: two sets followed by a reset still give 2.
    int n = 0;
    for (const auto& t : triggers_)
        if (t.name == name) ++n;
    return n;
}

}  // namespace engine
