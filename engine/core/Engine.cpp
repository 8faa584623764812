/*
 * Sets up and tears down the current engine and drives each frame. Step first moves the clocks and
 * the frame number, so the first phase already reads this frame's values, then runs the phases in
 * a fixed order. Systems, starts and updates are walked as pass lists with `passDepth_` guarded,
 * and each callback runs in a guard of its own, so one that throws does not keep the others from
 * running. Removal during a walk only marks an item as gone.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "engine/core/EngineInternal.h"

namespace engine {

using detail::PassGuard;

Engine* Engine::current_ = nullptr;

namespace {
int64_t CurrentFrameForLog() { return Engine::Exists() ? Engine::Get().frameCount() : 0; }
}  // namespace

namespace detail {
void LogCallbackException(const char* where, const std::exception* e) {
    Log::Error(std::string("Exception in ") + where + ": " + (e ? e->what() : "unknown exception"));
}
long long CurrentFrame() { return Engine::Get().frameCount(); }
long long EndOfFrameTarget() { return Engine::Get().EndOfFrameTarget(); }
float CurrentTime() { return Engine::Get().time(); }
float CurrentUnscaledTime() { return Engine::Get().unscaledTime(); }
std::shared_ptr<bool> StartChildCoroutine(std::coroutine_handle<Coroutine::promise_type> h) {
    return Engine::Get().StartChildCoroutine(h);
}
}  // namespace detail

namespace detail {
int gCallbackDepth = 0;
}  // namespace detail

void Engine::Guard(const char* where, const std::function<void()>& fn) { ENGINE_GUARD(where, fn()); }

Engine::Engine(EngineSettings settings) : settings_(settings), rng_(settings.randomSeed) {
    // Thrown before any static is changed. A constructor that throws runs no destructor of its
    // class, so the existing engine stays current.
    if (current_) throw std::logic_error("only one Engine may exist at a time");
    current_ = this;
    Log::SetFrameSource(&CurrentFrameForLog);
    activeSceneHandle_ = nextSceneHandle_++;
}

Engine::~Engine() {
    // Scene objects first (their OnDestroy may still use services), then templates, then services.
    // By index: hooks may create objects while the list is walked.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* g = objects_[i].get();
        if (g && !g->IsTemplate() && !g->transform_->parent_ && !g->destroyed()) DestroyObjectNow(g);
    }
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* g = objects_[i].get();
        if (g && !g->transform_->parent_ && !g->destroyed()) DestroyObjectNow(g);
    }
    for (auto& c : coroutines_)
        if (c->h) c->h.destroy();
    coroutines_.Clear();
    FreeGraveyardNow();
    objects_.clear();
    // Services end in reverse order of creation. One made during the teardown (a destructor asking
    // for a service) is ended in a further round.
    for (int round = 0; round < 4 && !services_.empty(); ++round) {
        // Both containers are emptied first, so a destructor that asks for a service gets a new
        // one from GetService, not one that is being destroyed.
        auto services = std::move(services_);
        auto order = std::move(serviceOrder_);
        services_.clear();
        serviceOrder_.clear();
        for (auto it = order.rbegin(); it != order.rend(); ++it)
            for (auto& [k, v] : services)
                if (v.get() == *it) {
                    v.reset();
                    break;
                }
    }
    // Cleared this late so that Engine::Get still works in the hooks and destructors run above.
    current_ = nullptr;
    Log::SetFrameSource(nullptr);
}

Engine& Engine::Get() {
    if (!current_) throw std::logic_error("no Engine exists");
    return *current_;
}
bool Engine::Exists() { return current_ != nullptr; }

// ---------------------------------------------------------------- frame loop

void Engine::Step(float dt) {
    if (!(dt > 0)) dt = 0;  // also catches NaN
    // With the default limit of 1/3, a frame of 2 seconds moves the unscaled clock by 1/3 and, at
    // time scale 0.5, the scaled clock by 1/6.
    if (dt > settings_.maximumDeltaTime) dt = settings_.maximumDeltaTime;
    ++frameCount_;
    unscaledDeltaTime_ = dt;
    deltaTime_ = dt * timeScale_;
    unscaledClock_ += dt;
    clock_ += deltaTime_;
    unscaledTime_ = static_cast<float>(unscaledClock_);
    time_ = static_cast<float>(clock_);

    RunPhase(Phase::Platform);
    RunPhase(Phase::Input);
    RunPhase(Phase::Pointer);
    // Comes before the updates, so a component started here gets its first Update in the same
    // frame.
    RunStarts();
    RunUpdates(false);
    RunTimers();
    RunPhase(Phase::DelayedCalls);
    RunCoroutines();
    RunPhase(Phase::Coroutines);
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Physics);
    RunUpdates(true);
    RunPhase(Phase::EndOfFrame);
    RunEndOfFrameCoroutines();
    RunSceneChanges();
    RunPhase(Phase::SceneChange);
    RunDestroys();
}

void Engine::AddSystem(Phase phase, System* s) { systems_[static_cast<int>(phase)].Add(s); }

void Engine::RemoveSystem(System* s) {
    for (auto& list : systems_) {
        bool found = false;
        for (System*& x : list)
            if (x == s) {
                // Set to null, not erased, so a system can be removed while its list is being
                // walked. The search covers every phase, as a system may have been added to
                // several.
                x = nullptr;
                found = true;
            }
        if (found) list.NoteRemoved();
    }
}

void Engine::RunPhase(Phase p) {
    PassGuard g(passDepth_);
    systems_[static_cast<int>(p)].Pass([p](System* s) { ENGINE_GUARD("system", s->Tick(p)); });
}

void Engine::RunStarts() {
    if (startQueue_.empty()) return;
    PassGuard g(passDepth_);
    // Components queued during the pass start in the next one.
    startQueue_.Pass([](Ref<Component>& r) {
        Component* c = r.Get();
        r.Reset();  // taken: dropped after the pass
        if (c->destroyed_) return;
        // Cleared before the checks below, so that a component skipped by them can be queued
        // again.
        c->startQueued_ = false;
        if (c->started_) return;
        if (!c->enableCalled_) return;  // disabled since; queued again at its next enable
        // Set before the call: a Start that throws is not tried again, and the component still
        // gets its updates.
        c->started_ = true;
        ENGINE_GUARD("Start", c->Start());
    });
}

void Engine::RunUpdates(bool late) {
    PassGuard g(passDepth_);
    auto visit = [late](Component* c) {
        // A component first enabled during the updates is passed over until its Start has run, in
        // the next frame at the earliest.
        if (!c->started_ || !c->enableCalled_) return;
        if (late) {
            ENGINE_GUARD("LateUpdate", c->LateUpdate());
        } else {
            ENGINE_GUARD("Update", c->Update());
        }
    };
    if (late)
        lateUpdateList_.Pass(visit);
    else
        updateList_.Pass(visit);
}

}  // namespace engine
