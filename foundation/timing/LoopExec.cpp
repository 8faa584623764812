/*
 * Runs timed actions from Update, with nextTimeMin as a gate that skips the whole list until
 * something can be due. Adding and removing only mark old entries as removed, since either may be
 * called from an action while the list is being walked.
 */
#include "foundation/timing/LoopExec.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"

void LoopExec::Add(engine::Action<> action, float intervalTime, const std::string& key) {
    ActionInfo info;
    info.vextaAction = std::move(action);
    info.intervalTime = intervalTime;
    info.key = key;
    ActionListAdd(std::move(info));
}

void LoopExec::AddWithRandomTime(engine::Action<> action, float intervalTimeMin, float intervalTimeMax,
                                 const std::string& key) {
    ActionInfo info;
    info.vextaAction = std::move(action);
    info.IsRandomIntervalTime = true;
    info.intervalTimeMin = intervalTimeMin;
    info.intervalTimeMax = intervalTimeMax;
    info.key = key;
    ActionListAdd(std::move(info));
}

void LoopExec::ActionListAdd(ActionInfo info) {
    // The default empty key counts as a key too, so a second Add without one replaces the first.
    for (ActionInfo& a : actions)
        if (!a.removed && a.key == info.key) {
            a.removed = true;
            break;
        }
    actions.Add(std::move(info));
    Compact();
    ResetTime();
}

void LoopExec::Remove(const engine::Action<>& action) {
    for (ActionInfo& a : actions)
        if (a.vextaAction == action) a.removed = true;
    Compact();
    ResetTime();
}

void LoopExec::Remove(const std::string& key) {
    for (ActionInfo& a : actions)
        if (a.key == key) a.removed = true;
    Compact();
    ResetTime();
}

// Only ever lowers the gate. After a removal it may be too early, which costs one pass with
// nothing due; Update then sets it anew.
void LoopExec::ResetTime() {
    for (const ActionInfo& a : actions)
        if (!a.removed && a.nextTime < nextTimeMin) nextTimeMin = a.nextTime;
}

void LoopExec::Compact() { actions.NoteRemoved(); }

void LoopExec::Update() {
    float now = engine::Time::time();
    if (now < nextTimeMin) return;
    // An action may destroy this component, so the reference is tested after each call before any
    // member is touched.
    engine::Ref<LoopExec> self(this);
    actions.Pass([&](ActionInfo& info, size_t i) {
        if (now < info.nextTime) return true;
        engine::Action<> action = info.vextaAction;  // the list may grow during the call
        engine::detail::Guarded("LoopExec action", [&] { action(); });
        if (!self) return false;
        // Looked up again by index because an Add during the action may have moved the entries,
        // leaving info dangling.
        ActionInfo& a = actions[i];
        if (a.removed) return true;
        float interval = a.IsRandomIntervalTime ? engine::Random::Range(a.intervalTimeMin, a.intervalTimeMax) : a.intervalTime;
        // Counted from this pass, not from the due time: an entry due at 5 with interval 1 that
        // runs at 5.3 is next due at 6.3.
        a.nextTime = now + interval;
        return true;
    });
    if (!self) return;
    // Starts from the largest value so that the gate can rise again; with an empty list it stays
    // there and Update returns at once.
    nextTimeMin = engine::Mathf::MaxValue;
    for (const ActionInfo& a : actions)
        if (a.nextTime < nextTimeMin) nextTimeMin = a.nextTime;
}
