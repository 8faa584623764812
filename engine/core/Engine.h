// The engine: objects and their lifecycle, the frame loop, time, random numbers, scenes and
// templates. One Engine is current at a time (Engine::Get); game code reaches it through the static
// fronts (Time, Random, SceneManager, Resources, ...), each declared in the header of its name.
//
// Frame order of Step(dt), fixed:
//   1. Platform      calls queued by the platform side
//   2. Input         input state for this frame
//   3. Pointer       pointer events of the UI
//   4. Start         Start of components enabled since the last frame
//   5. Update
//   6. DelayedCalls  delayed calls by name and delayed destroys, then the delayed-invocation scheduler
//   7. Coroutines
//   8. Tweens
//   9. Physics       rigid bodies move, then trigger exits and enters
//  10. LateUpdate
//  11. EndOfFrame    module work at the end of the frame (screen captures), then the coroutines
//                    waiting for the end of the frame (Wait::EndOfFrame)
//  12. SceneChange   scene loads requested this frame or finishing now
//  13. Destroy       deferred destroys take effect
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PassList.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

enum class Phase { Platform, Input, Pointer, DelayedCalls, Coroutines, Tweens, Physics, EndOfFrame, SceneChange, Count };

// A module's per-frame work, run in its phase in the order systems were added.
class System {
public:
    virtual ~System() = default;
    virtual void Tick(Phase phase) = 0;
};

// A module's engine-wide state, made on first use (Engine::Service<T>()) and ended with the engine.
class Service {
public:
    virtual ~Service() = default;
};

struct EngineSettings {
    float maximumDeltaTime = 1.0f / 3.0f;  // a longer frame advances time by this much only
    uint32_t randomSeed = 12345;
    int asyncLoadFrames = 3;  // frames an asynchronous load takes to reach 0.9
};

class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool Exists();

    // ---- frames ----
    void Step(float dt);
    const EngineSettings& settings() const { return settings_; }

    // ---- time ----
    // The clocks run in double precision; the game reads 32-bit views of them (the nearest float),
    // so hours of frames keep exact steps and no drift. Deltas are the frame's own 32-bit values:
    // sums the game makes of them stay single precision, as its rules count on.
    float time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    float unscaledTime() const { return unscaledTime_; }
    double timeAsDouble() const { return clock_; }
    double unscaledTimeAsDouble() const { return unscaledClock_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    int64_t frameCount() const { return frameCount_; }
    std::mt19937& rng() { return rng_; }

    // ---- modules ----
    void AddSystem(Phase phase, System* s);
    void RemoveSystem(System* s);
    template <class T>
    T& GetService() {
        auto it = services_.find(std::type_index(typeid(T)));
        if (it != services_.end()) return static_cast<T&>(*it->second);
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        services_.emplace(std::type_index(typeid(T)), std::move(owned));
        serviceOrder_.push_back(&ref);
        return ref;
    }

    // ---- objects ----
    GameObject* CreateObject(std::string name, Transform* parent, bool ui);
    // Destroys at the end of the frame (or after `delay` scaled seconds, then at the end of that frame).
    void Destroy(Object* o, float delay = 0);
    void DestroyImmediate(Object* o);
    void DontDestroyOnLoad(GameObject* g);
    // Deep copy of a template or scene object; references inside point into the copy; the copy's
    // name gets "(Clone)" and its awakes run during the call.
    GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
    // Every scene object and template alive, in creation order.
    std::vector<GameObject*> AllObjects() const;
    // Root objects of the loaded scene and the kept objects, in order.
    std::vector<GameObject*> RootObjects() const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& g : objects_) {
            if (!g || g->IsTemplate()) continue;
            if (!includeInactive && !g->activeInHierarchy()) continue;
            if (T* t = g->template GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& g : objects_) {
            if (!g || g->IsTemplate()) continue;
            if (!includeInactive && !g->activeInHierarchy()) continue;
            for (T* t : g->template GetComponents<T>()) out.push_back(t);
        }
        return out;
    }
    GameObject* FindObject(std::string_view name) const;

    // While a build scope is open, awakes of new objects wait until the outermost scope closes, so
    // that a scene or template built in code has its fields set before its awakes run.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

    // ---- scenes ----
    using SceneBuilder = std::function<void()>;
    int RegisterScene(std::string name, SceneBuilder builder);
    // A second name of a registered scene: loads by either name build the same scene with the same
    // build index, and the active scene keeps its registered name. Refused (error line, -1) when the
    // target is unknown or the alias already names a scene or another alias; gives the build index.
    int RegisterSceneAlias(std::string alias, std::string_view target);
    // Replaces every object not kept with the scene, in this frame's scene-change pass.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Loads a scene now (tests and start-up, outside any frame).
    void LoadSceneNow(std::string_view name);
    SceneInfo activeScene() const;
    // Raised after a scene has been built and its awakes have run.
    Event<const SceneInfo&> sceneLoaded;
    int sceneCountInBuildSettings() const { return static_cast<int>(scenes_.size()); }
    // The build index of a scene by its name or one of its aliases; -1 when neither.
    int SceneIndex(std::string_view name) const;
    std::string SceneName(int index) const;

    // ---- templates by resource path ----
    using TemplateBuilder = std::function<GameObject*()>;
    void RegisterResource(std::string path, TemplateBuilder builder);
    // The template at the path (built on first load), or nullptr.
    GameObject* LoadResource(std::string_view path);

    // ---- delayed calls by name and coroutines (used by Behaviour) ----
    void InvokeByName(Component* c, const std::string& method, float delay, float repeat);
    void CancelInvoke(const Component* c, const std::string* method);
    bool IsInvoking(const Component* c, const std::string* method) const;
    CoroutineHandle StartCoroutine(Behaviour* owner, std::coroutine_handle<Coroutine::promise_type> h);
    void StopCoroutine(CoroutineHandle h);
    void StopCoroutines(const Component* owner);
    std::shared_ptr<bool> StartChildCoroutine(std::coroutine_handle<Coroutine::promise_type> h);
    size_t RunningCoroutineCount() const;
    // The frame whose end a Wait::EndOfFrame made now resumes at: this one, or the next when this
    // frame's end-of-frame pass is already running.
    long long EndOfFrameTarget() const { return frameCount_ + (inEndOfFrame_ ? 1 : 0); }

    // ---- lifecycle plumbing (used by GameObject and Component) ----
    void OnComponentAdded(Component* c);
    void OnBehaviourEnabledChanged(Component* c);
    void OnActiveChanged(GameObject* g);
    void OnParentChanged(GameObject* g);

    // Runs a callback, catching and logging whatever it throws.
    static void Guard(const char* where, const std::function<void()>& fn);

private:
    struct TimerEntry {
        float due;
        uint64_t seq;
        Ref<Component> owner;
        std::string method;
        float repeat;  // < 0: once
        Ref<Object> destroyTarget;
        bool cancelled = false;
    };
    struct TimerOrder {
        bool operator()(const TimerEntry* a, const TimerEntry* b) const {
            return a->due != b->due ? a->due > b->due : a->seq > b->seq;
        }
    };
    struct CoroutineEntry {
        unsigned long long id;
        std::coroutine_handle<Coroutine::promise_type> h;
        Ref<Component> owner;
        bool dead = false;
        bool running = false;
    };
    struct SceneRecord {
        std::string name;
        SceneBuilder builder;
    };
    struct PendingLoad {
        int index;
        std::shared_ptr<AsyncOperation> op;  // null for a synchronous load
    };
    // When an item of a per-frame list is dead (skipped, dropped after the outermost pass).
    struct UpdateGone {
        bool operator()(const Component* c) const { return c->destroyed_ || !c->wantsUpdate_; }
    };
    struct LateUpdateGone {
        bool operator()(const Component* c) const { return c->destroyed_ || !c->wantsLateUpdate_; }
    };
    struct StartTaken {
        bool operator()(const Ref<Component>& r) const { return !r; }
    };
    struct CoroutineGone {
        bool operator()(const std::unique_ptr<CoroutineEntry>& e) const { return e->dead && !e->h; }
    };
    struct SystemGone {
        bool operator()(const System* s) const { return s == nullptr; }
    };

    void RunPhase(Phase p);
    void RunStarts();
    void RunUpdates(bool late);
    void RunTimers();
    void RunCoroutines();
    void RunEndOfFrameCoroutines();
    void RunSceneChanges();
    void RunDestroys();
    void ResumeCoroutine(CoroutineEntry* e);
    void KillCoroutine(CoroutineEntry* e);
    bool WaitOver(const WaitCondition& w) const;
    void DoLoadScene(int index);
    void ActivateHierarchy(GameObject* g, bool parentActive);
    void Awaken(Component* c);
    void DestroyObjectNow(GameObject* g);
    void DestroyComponentNow(Component* c);
    // Frees the memory of destroyed objects unless a pass or a guarded call is on the stack.
    void FreeGraveyard();
    void FreeGraveyardNow();
    void RemoveFromObjectList(GameObject* g);
    void CollectSubtree(GameObject* g, std::vector<GameObject*>& out) const;
    std::shared_ptr<AsyncOperation> QueueLoad(int index, bool async);
    int SceneIndexOrLog(std::string_view name) const;

    friend class GameObject;
    friend class Component;

    EngineSettings settings_;
    double clock_ = 0, unscaledClock_ = 0;  // the master clocks: sums of the frames' deltas
    float time_ = 0, deltaTime_ = 0, unscaledTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
    int64_t frameCount_ = 0;
    std::mt19937 rng_;

    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null where destroyed
    size_t nullObjects_ = 0;
    PassList<Component*, UpdateGone> updateList_;
    PassList<Component*, LateUpdateGone> lateUpdateList_;
    PassList<Ref<Component>, StartTaken> startQueue_;
    std::vector<Component*> awakeQueue_;  // deferred by an open build scope
    int buildDepth_ = 0;
    bool buildingTemplate_ = false;
    int passDepth_ = 0;
    std::vector<std::unique_ptr<Object>> graveyard_;  // destroyed, freed after the running pass
    std::vector<Ref<Object>> destroyQueue_;

    std::vector<TimerEntry*> timerHeap_;
    std::vector<std::unique_ptr<TimerEntry>> timerPool_;
    uint64_t timerSeq_ = 0;
    TimerEntry* runningTimer_ = nullptr;  // the call by name being made, off the heap meanwhile

    PassList<std::unique_ptr<CoroutineEntry>, CoroutineGone> coroutines_;
    unsigned long long nextCoroutineId_ = 1;
    Ref<Component> runningCoroutineOwner_;
    bool inEndOfFrame_ = false;  // the end-of-frame coroutine pass runs

    std::vector<SceneRecord> scenes_;
    std::vector<std::pair<std::string, int>> sceneAliases_;  // alias, build index
    int activeSceneIndex_ = -1;
    int activeSceneHandle_ = 0;
    int nextSceneHandle_ = 1;
    std::vector<PendingLoad> pendingLoads_;

    std::map<std::string, TemplateBuilder, std::less<>> resourceBuilders_;
    std::map<std::string, Ref<GameObject>, std::less<>> resourceTemplates_;

    PassList<System*, SystemGone> systems_[static_cast<int>(Phase::Count)];
    std::unordered_map<std::type_index, std::unique_ptr<Service>> services_;
    std::vector<Service*> serviceOrder_;

    static Engine* current_;
};

}  // namespace engine

// The static fronts over the current engine, each in a file of its own name.
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
