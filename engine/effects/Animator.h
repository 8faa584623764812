// An animator kept as state: the parameters it was given, the triggers set, the state it was told
// to play and its speed. It has no state machine: a trigger stays set until ResetTrigger, and the
// current state changes only through Play. Every call is recorded whether the animator is enabled
// or not; parameters of any name are accepted.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Animator : public Behaviour {
    ENGINE_COMPONENT(Animator, Behaviour)
public:
    struct TriggerRecord {
        std::string name;
        float time;  // scaled game time of the call
        int64_t frame;
    };
    struct PlayRecord {
        std::string state;
        int layer;
        float normalizedTime;
        float time;
    };

    Animator() = default;
    Animator(const Animator&) = default;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // Whether the trigger is set now.
    bool GetTrigger(std::string_view name) const;
    void SetBool(std::string_view name, bool v) { bools_[std::string(name)] = v; }
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int v) { ints_[std::string(name)] = v; }
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float v) { floats_[std::string(name)] = v; }
    float GetFloat(std::string_view name) const;

    // Plays a state by name (`normalizedTime` < 0: from where the state is, kept only as a record).
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = -1);
    const std::string& currentStateName() const { return state_; }
    bool IsInState(std::string_view stateName) const { return state_ == stateName; }

    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }

    // Every SetTrigger and Play, in call order.
    const std::vector<TriggerRecord>& triggerHistory() const { return triggers_; }
    const std::vector<PlayRecord>& playHistory() const { return plays_; }
    // How many times the trigger was set.
    int TriggerCount(std::string_view name) const;

private:
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, bool, std::less<>> setTriggers_;
    std::vector<TriggerRecord> triggers_;
    std::vector<PlayRecord> plays_;
    std::string state_;
    float speed_ = 1;
};

}  // namespace engine
