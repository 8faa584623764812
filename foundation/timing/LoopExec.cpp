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
    for (ActionInfo& a : actions)
        if (!a.removed && a.key == info.key) {
            a.removed = true;
            break;
        }
    actions.push_back(std::move(info));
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

void LoopExec::ResetTime() {
    for (const ActionInfo& a : actions)
        if (!a.removed && a.nextTime < nextTimeMin) nextTimeMin = a.nextTime;
}

void LoopExec::Compact() {
    if (passDepth_ == 0) std::erase_if(actions, [](const ActionInfo& a) { return a.removed; });
}

void LoopExec::Update() {
    float now = engine::Time::time();
    if (now < nextTimeMin) return;
    engine::Ref<LoopExec> self(this);
    ++passDepth_;
    const size_t end = actions.size();
    for (size_t i = 0; i < end; ++i) {
        if (actions[i].removed || now < actions[i].nextTime) continue;
        engine::Action<> action = actions[i].vextaAction;  // the list may grow during the call
        try {
            action();
        } catch (const std::exception& e) {
            engine::detail::LogCallbackException("LoopExec action", &e);
        } catch (...) {
            engine::detail::LogCallbackException("LoopExec action", nullptr);
        }
        if (!self) return;
        ActionInfo& a = actions[i];
        if (a.removed) continue;
        float interval = a.IsRandomIntervalTime ? engine::Random::Range(a.intervalTimeMin, a.intervalTimeMax) : a.intervalTime;
        a.nextTime = now + interval;
    }
    --passDepth_;
    Compact();
    nextTimeMin = engine::Mathf::MaxValue;
    for (const ActionInfo& a : actions)
        if (a.nextTime < nextTimeMin) nextTimeMin = a.nextTime;
}
