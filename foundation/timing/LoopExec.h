// Repeating actions of the scene, polled once per frame in scaled game time. A new entry runs in the
// first pass after it is added, then once per interval measured from the pass in which it last ran
// (an interval of 0 or less runs every pass). Each key is held at most once: adding under a key that
// is present replaces that entry. Actions may add or remove entries while a pass runs: added ones
// wait for the next pass, removed ones do not run again.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/PassList.h"
#include "foundation/Singleton.h"

struct ActionInfo {
    engine::Action<> vextaAction;
    float nextTime = engine::Mathf::MinValue;  // due at once
    bool IsRandomIntervalTime = false;
    float intervalTime = 0;
    float intervalTimeMin = 0;
    float intervalTimeMax = 0;
    std::string key = "";
    bool removed = false;  // taken out during a pass; dropped once the pass is over
    struct Removed {
        bool operator()(const ActionInfo& a) const { return a.removed; }
    };
};

class LoopExec : public Singleton<LoopExec> {
    ENGINE_COMPONENT(LoopExec, Singleton<LoopExec>)
public:
    void Add(engine::Action<> action, float intervalTime, const std::string& key = "");
    // The interval is drawn anew, uniformly between the bounds (both included), after each run.
    void AddWithRandomTime(engine::Action<> action, float intervalTimeMin, float intervalTimeMax, const std::string& key = "");
    // Removes every entry holding that action (same object and method, or the same lambda).
    void Remove(const engine::Action<>& action);
    // Removes every entry with that key.
    void Remove(const std::string& key);

    // Inserts or replaces (by key) and lowers the earliest due time.
    void ActionListAdd(ActionInfo info);
    void ResetTime();

    engine::PassList<ActionInfo, ActionInfo::Removed> actions;
    float nextTimeMin = 0;

protected:
    void Update() override;

private:
    void Compact();
};
