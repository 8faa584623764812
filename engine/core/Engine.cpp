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
    coroutines_.clear();
    FreeGraveyardNow();
    objects_.clear();
    // Services end in reverse order of creation. One made during the teardown (a destructor asking
    // for a service) is ended in a further round.
    for (int round = 0; round < 4 && !services_.empty(); ++round) {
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
    if (dt > settings_.maximumDeltaTime) dt = settings_.maximumDeltaTime;
    ++frameCount_;
    unscaledDeltaTime_ = dt;
    unscaledTime_ += dt;
    deltaTime_ = dt * timeScale_;
    time_ += deltaTime_;

    RunPhase(Phase::Platform);
    RunPhase(Phase::Input);
    RunPhase(Phase::Pointer);
    RunStarts();
    RunUpdates(false);
    RunTimers();
    RunPhase(Phase::DelayedCalls);
    RunCoroutines();
    RunPhase(Phase::Coroutines);
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Physics);
    RunUpdates(true);
    RunSceneChanges();
    RunPhase(Phase::SceneChange);
    RunDestroys();
}

void Engine::AddSystem(Phase phase, System* s) { systems_[static_cast<int>(phase)].push_back(s); }

void Engine::RemoveSystem(System* s) {
    for (auto& list : systems_) std::replace(list.begin(), list.end(), s, static_cast<System*>(nullptr));
}

void Engine::RunPhase(Phase p) {
    auto& list = systems_[static_cast<int>(p)];
    size_t end = list.size();
    PassGuard g(passDepth_);
    for (size_t i = 0; i < end; ++i)
        if (list[i]) ENGINE_GUARD("system", list[i]->Tick(p));
    std::erase(list, nullptr);
}

void Engine::RunStarts() {
    if (startQueue_.empty()) return;
    std::vector<Ref<Component>> queue;
    queue.swap(startQueue_);
    PassGuard g(passDepth_);
    for (auto& r : queue) {
        Component* c = r.Get();
        if (!c || c->destroyed_) continue;
        c->startQueued_ = false;
        if (c->started_) continue;
        if (!c->enableCalled_) continue;  // disabled since; queued again at its next enable
        c->started_ = true;
        ENGINE_GUARD("Start", c->Start());
    }
}

void Engine::RunUpdates(bool late) {
    auto& list = late ? lateUpdateList_ : updateList_;
    size_t end = list.size();
    bool compact = false;
    {
        PassGuard g(passDepth_);
        for (size_t i = 0; i < end; ++i) {
            Component* c = list[i];
            if (c->destroyed_ || !(late ? c->wantsLateUpdate_ : c->wantsUpdate_)) {
                compact = true;
                continue;
            }
            if (!c->started_ || !c->enableCalled_) continue;
            if (late) {
                ENGINE_GUARD("LateUpdate", c->LateUpdate());
            } else {
                ENGINE_GUARD("Update", c->Update());
            }
        }
    }
    if (compact && passDepth_ == 0)
        std::erase_if(list, [late](Component* c) { return c->destroyed_ || !(late ? c->wantsLateUpdate_ : c->wantsUpdate_); });
}

}  // namespace engine
