#include "foundation/timing/MySuperInvoke.h"

#include <exception>
#include <stdexcept>

#include "engine/core/DelayedCalls.h"
#include "engine/core/Log.h"

namespace {
// Runs a due action and keeps its errors from going further. An action whose owner is gone is
// skipped; an empty one is reported. The scheduler holds the action itself (no closure around it),
// so scheduling allocates nothing.
void RunGuarded(const engine::Action<>& action) {
    try {
        if (!action) throw std::logic_error("the delayed action is empty");
        action();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("MySuperInvoke:") + e.what());
    } catch (...) {
        engine::Log::Error("MySuperInvoke:unknown error");
    }
}

template <class F>
void Schedule(F&& schedule) {
    try {
        schedule();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("MySuperInvoke2:") + e.what());
    }
}
}  // namespace

void MySuperInvoke::Run(float delay, engine::Action<> action) {
    Schedule([&] { engine::DelayedCalls::RunAction(delay, std::string_view(), std::move(action), &RunGuarded); });
}

void MySuperInvoke::Run(engine::Action<> action, float delay) { Run(delay, std::move(action)); }

void MySuperInvoke::Run(float delay, std::string_view tag, engine::Action<> action) {
    Schedule([&] { engine::DelayedCalls::RunAction(delay, tag, std::move(action), &RunGuarded); });
}

void MySuperInvoke::Kill(const std::vector<std::string>& tags) { engine::DelayedCalls::Kill(tags); }

void MySuperInvoke::KillAll() { engine::DelayedCalls::KillAll(); }

void MySuperInvoke::SkipFrame(engine::Action<> action) {
    engine::DelayedCalls::NextFrameAction(std::move(action), [](const engine::Action<>& a) { a(); });
}

void MySuperInvoke::Init(bool dontDestroyOnLoad) { engine::DelayedCalls::Init(dontDestroyOnLoad); }
