#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

namespace engine {

Engine* Engine::current_ = nullptr;

namespace {
int64_t CurrentFrameForLog() { return Engine::Exists() ? Engine::Get().frameCount() : 0; }

// Passes of the per-frame lists nest (a hook can run a pass of another list); destroyed memory is
// freed only when no pass is running.
struct PassGuard {
    int& depth;
    explicit PassGuard(int& d) : depth(d) { ++depth; }
    ~PassGuard() { --depth; }
};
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

namespace {
// Depth of engine calls into game code: memory of destroyed objects is not freed while it is above 0.
int gCallbackDepth = 0;
struct CallbackScope {
    CallbackScope() { ++gCallbackDepth; }
    ~CallbackScope() { --gCallbackDepth; }
};
}  // namespace

#define ENGINE_GUARD(where, stmt)                                   \
    try {                                                           \
        CallbackScope callbackScope__;                              \
        stmt;                                                       \
    } catch (const std::exception& e__) {                           \
        ::engine::detail::LogCallbackException(where, &e__);        \
    } catch (...) {                                                 \
        ::engine::detail::LogCallbackException(where, nullptr);     \
    }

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
    FreeGraveyard();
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

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateObject(std::string name, Transform* parent, bool ui) {
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject* g = owned.get();
    g->name = std::move(name);
    g->engineIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (buildingTemplate_ && !parent)
        g->sceneHandle_ = 0;
    else
        g->sceneHandle_ = parent ? parent->gameObject()->sceneHandle_ : activeSceneHandle_;
    std::unique_ptr<Component> t = ui ? std::unique_ptr<Component>(new RectTransform()) : std::unique_ptr<Component>(new Transform());
    g->transform_ = static_cast<Transform*>(t.get());
    t->gameObject_ = g;
    g->components_.push_back(std::move(t));
    if (parent) {
        g->transform_->parent_ = parent;
        parent->children_.push_back(g->transform_);
    }
    g->activeInHierarchy_ = !g->IsTemplate() && (!parent || parent->gameObject()->activeInHierarchy_);
    g->transform_->awoken_ = true;
    return g;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->Type();  // makes the type known by name
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    Engine::Get().OnComponentAdded(raw);
    return raw;
}

void Engine::OnComponentAdded(Component* c) {
    GameObject* g = c->gameObject_;
    if (g->IsTemplate()) return;
    updateList_.push_back(c);
    lateUpdateList_.push_back(c);
    if (buildDepth_ > 0) {
        awakeQueue_.push_back(c);
        return;
    }
    if (g->activeInHierarchy_) Awaken(c);
}

void Engine::Awaken(Component* c) {
    if (c->awoken_ || c->destroyed_) return;
    c->awoken_ = true;
    ENGINE_GUARD("Awake", c->Awake());
    if (c->destroyed_ || !c->gameObject_->activeInHierarchy_) return;
    if (c->enabled_ && !c->enableCalled_) {
        c->enableCalled_ = true;
        ENGINE_GUARD("OnEnable", c->OnEnable());
        if (!c->started_ && !c->startQueued_ && !c->destroyed_) {
            c->startQueued_ = true;
            startQueue_.push_back(c);
        }
    }
}

Engine::BuildScope::BuildScope() { ++Engine::Get().buildDepth_; }

Engine::BuildScope::~BuildScope() {
    Engine& e = Engine::Get();
    if (--e.buildDepth_ > 0) return;
    // Awakes in creation order; a component whose object is inactive waits for its activation.
    for (size_t i = 0; i < e.awakeQueue_.size(); ++i) {
        Component* c = e.awakeQueue_[i];
        if (c->destroyed_ || c->awoken_) continue;
        if (c->gameObject_->activeInHierarchy_) e.Awaken(c);
    }
    e.awakeQueue_.clear();
}

void Engine::OnBehaviourEnabledChanged(Component* c) {
    GameObject* g = c->gameObject_;
    if (g->IsTemplate() || !c->awoken_ || !g->activeInHierarchy_) return;
    if (c->enabled_ && !c->enableCalled_) {
        c->enableCalled_ = true;
        ENGINE_GUARD("OnEnable", c->OnEnable());
        if (!c->started_ && !c->startQueued_ && !c->destroyed_) {
            c->startQueued_ = true;
            startQueue_.push_back(c);
        }
    } else if (!c->enabled_ && c->enableCalled_) {
        c->enableCalled_ = false;
        ENGINE_GUARD("OnDisable", c->OnDisable());
    }
}

void Engine::OnActiveChanged(GameObject* g) {
    Transform* p = g->transform_->parent_;
    ActivateHierarchy(g, p ? p->gameObject()->activeInHierarchy_ : true);
}

void Engine::OnParentChanged(GameObject* g) {
    Transform* p = g->transform_->parent_;
    if (p && !g->IsTemplate()) {
        int handle = p->gameObject()->sceneHandle_;
        std::vector<GameObject*> sub;
        CollectSubtree(g, sub);
        for (GameObject* o : sub) o->sceneHandle_ = handle;
    }
    OnActiveChanged(g);
}

void Engine::ActivateHierarchy(GameObject* g, bool parentActive) {
    if (g->IsTemplate()) return;
    bool now = parentActive && g->activeSelf_;
    if (now == g->activeInHierarchy_) {
        return;
    }
    g->activeInHierarchy_ = now;
    if (now) {
        if (buildDepth_ > 0) {
            // Awakes wait for the end of the build; enables of awoken components run now.
            for (size_t i = 0; i < g->components_.size(); ++i) {
                Component* c = g->components_[i].get();
                if (c->awoken_) {
                    if (c->enabled_ && !c->enableCalled_) OnBehaviourEnabledChanged(c);
                } else {
                    awakeQueue_.push_back(c);
                }
            }
        } else {
            for (size_t i = 0; i < g->components_.size(); ++i) {
                Component* c = g->components_[i].get();
                if (c->destroyed_) continue;
                if (!c->awoken_)
                    Awaken(c);
                else if (c->enabled_ && !c->enableCalled_)
                    OnBehaviourEnabledChanged(c);
                if (!g->activeInHierarchy_) return;  // a hook deactivated it again
            }
        }
    } else {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->destroyed_) continue;
            StopCoroutines(c);
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                ENGINE_GUARD("OnDisable", c->OnDisable());
            }
        }
    }
    std::vector<Transform*> children = g->transform_->children_;
    for (Transform* t : children) {
        GameObject* child = t->gameObject();
        if (child->destroyed() || child->transform_->parent_ != g->transform_) continue;
        ActivateHierarchy(child, g->activeInHierarchy_);
    }
}

void Engine::CollectSubtree(GameObject* g, std::vector<GameObject*>& out) const {
    out.push_back(g);
    for (Transform* t : g->transform_->children_) CollectSubtree(t->gameObject(), out);
}

void Engine::Destroy(Object* o, float delay) {
    if (!o || o->destroyPending_) return;
    if (auto* t = dynamic_cast<Transform*>(o)) {
        (void)t;
        Log::Error("Can't destroy Transform component; destroy its object instead");
        return;
    }
    if (delay > 0) {
        auto e = std::make_unique<TimerEntry>();
        e->due = time_ + delay;
        e->seq = timerSeq_++;
        e->repeat = -1;
        e->destroyTarget = o;
        timerHeap_.push_back(e.get());
        std::push_heap(timerHeap_.begin(), timerHeap_.end(), TimerOrder());
        timerPool_.push_back(std::move(e));
        return;
    }
    o->destroyPending_ = true;
    destroyQueue_.push_back(o);
}

void Engine::DestroyImmediate(Object* o) {
    if (!o) return;
    if (auto* g = dynamic_cast<GameObject*>(o)) {
        if (!g->destroyed()) DestroyObjectNow(g);
    } else if (auto* c = dynamic_cast<Component*>(o)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("Can't destroy Transform component; destroy its object instead");
            return;
        }
        if (!c->destroyed_) DestroyComponentNow(c);
    }
    // The memory is freed in the frame's Destroy pass: callers up the stack may still hold it.
}

void Engine::RunDestroys() {
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> queue;
        queue.swap(destroyQueue_);
        for (auto& r : queue) {
            Object* o = r.Get();
            if (!o) continue;
            if (auto* g = dynamic_cast<GameObject*>(o)) {
                if (!g->destroyed()) DestroyObjectNow(g);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                if (!c->destroyed_) DestroyComponentNow(c);
            }
        }
    }
    FreeGraveyard();
}

void Engine::DestroyObjectNow(GameObject* g) {
    std::vector<GameObject*> sub;
    CollectSubtree(g, sub);
    for (GameObject* o : sub) o->destroying_ = true;
    // Disable, then destroy hooks, parent before children.
    for (GameObject* o : sub) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->destroyed_) continue;
            StopCoroutines(c);
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                ENGINE_GUARD("OnDisable", c->OnDisable());
            }
        }
    }
    for (GameObject* o : sub) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->destroyed_) continue;
            if (c->awoken_ && !o->IsTemplate()) ENGINE_GUARD("OnDestroy", c->OnDestroy());
        }
    }
    // Objects created under g by the hooks above are destroyed with it.
    sub.clear();
    CollectSubtree(g, sub);
    Transform* t = g->transform_;
    if (t->parent_) {
        std::erase(t->parent_->children_, t);
        t->parent_ = nullptr;
    }
    for (GameObject* o : sub) {
        for (auto& c : o->components_) {
            c->destroyed_ = true;
            ObjectRegistry::Remove(c->id_);
        }
        o->activeInHierarchy_ = false;
        ObjectRegistry::Remove(o->id_);
        auto& slot = objects_[o->engineIndex_];
        graveyard_.push_back(std::move(slot));
        ++nullObjects_;
    }
}

void Engine::DestroyComponentNow(Component* c) {
    GameObject* g = c->gameObject_;
    StopCoroutines(c);
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        ENGINE_GUARD("OnDisable", c->OnDisable());
    }
    if (c->awoken_ && !g->IsTemplate()) ENGINE_GUARD("OnDestroy", c->OnDestroy());
    if (c->destroyed_) return;
    c->destroyed_ = true;
    ObjectRegistry::Remove(c->id_);
    auto& comps = g->components_;
    for (auto it = comps.begin(); it != comps.end(); ++it)
        if (it->get() == c) {
            graveyard_.push_back(std::move(*it));
            comps.erase(it);
            break;
        }
}

void Engine::FreeGraveyard() {
    if (graveyard_.empty() && nullObjects_ == 0) return;
    std::erase_if(updateList_, [](Component* c) { return c->destroyed_; });
    std::erase_if(lateUpdateList_, [](Component* c) { return c->destroyed_; });
    std::erase_if(awakeQueue_, [](Component* c) { return c->destroyed_; });
    graveyard_.clear();
    if (nullObjects_ > 0) {
        std::erase(objects_, nullptr);
        for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->engineIndex_ = i;
        nullObjects_ = 0;
    }
}

void Engine::DontDestroyOnLoad(GameObject* g) {
    if (g->IsTemplate()) return;
    Transform* root = g->transform_->root();
    std::vector<GameObject*> sub;
    CollectSubtree(root->gameObject(), sub);
    for (GameObject* o : sub) o->sceneHandle_ = -1;
}

std::vector<GameObject*> Engine::AllObjects() const {
    std::vector<GameObject*> out;
    for (auto& g : objects_)
        if (g) out.push_back(g.get());
    return out;
}

std::vector<GameObject*> Engine::RootObjects() const {
    std::vector<GameObject*> out;
    for (auto& g : objects_)
        if (g && !g->IsTemplate() && !g->transform_->parent_) out.push_back(g.get());
    return out;
}

GameObject* Engine::FindObject(std::string_view name) const {
    std::string_view first = name, rest;
    if (auto slash = name.find('/'); slash != std::string_view::npos) {
        first = name.substr(0, slash);
        rest = name.substr(slash + 1);
    }
    for (auto& g : objects_) {
        if (!g || g->IsTemplate() || !g->activeInHierarchy_) continue;
        if (rest.empty()) {
            if (g->name == name) return g.get();
        } else if (!g->transform_->parent_ && g->name == first) {
            Transform* t = g->transform_->Find(rest);
            if (t && t->gameObject()->activeInHierarchy_) return t->gameObject();
        }
    }
    return nullptr;
}

GameObject* Engine::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original || original->destroyed()) return nullptr;
    std::vector<GameObject*> src;
    CollectSubtree(const_cast<GameObject*>(original), src);

    // Reserve a slot for every copy so that references copied into it can be redirected.
    std::unordered_map<ObjectId, ObjectId, ObjectIdHash> map;
    for (GameObject* o : src) {
        map[o->id_] = ObjectRegistry::Add(nullptr);
        for (auto& c : o->components_)
            if (!c->destroyed_) map[c->id_] = ObjectRegistry::Add(nullptr);
    }
    std::unordered_map<const GameObject*, GameObject*> copies;
    std::vector<Component*> added;
    ObjectRegistry::cloneMap = &map;
    try {
        for (GameObject* o : src) {
            auto copy = std::unique_ptr<GameObject>(new GameObject(*o));
            GameObject* g = copy.get();
            g->engineIndex_ = objects_.size();
            objects_.push_back(std::move(copy));
            copies[o] = g;
            for (auto& c : o->components_) {
                if (c->destroyed_) continue;
                std::unique_ptr<Component> cc = c->CloneComponent();
                if (!cc) {
                    Log::Error("Component " + c->Type().name + " cannot be copied");
                    ObjectRegistry::Remove(map[c->id_]);
                    continue;
                }
                cc->gameObject_ = g;
                if (c.get() == o->transform_) g->transform_ = static_cast<Transform*>(cc.get());
                else added.push_back(cc.get());
                g->components_.push_back(std::move(cc));
            }
        }
    } catch (...) {
        ObjectRegistry::cloneMap = nullptr;
        throw;
    }
    ObjectRegistry::cloneMap = nullptr;
    for (auto& [srcId, dstId] : map)
        if (!ObjectRegistry::Resolve(dstId)) ObjectRegistry::Remove(dstId);

    // Hierarchy of the copy.
    for (GameObject* o : src) {
        GameObject* g = copies[o];
        for (Transform* child : o->transform_->children_) {
            GameObject* cg = copies[child->gameObject()];
            cg->transform_->parent_ = g->transform_;
            g->transform_->children_.push_back(cg->transform_);
        }
    }
    for (GameObject* o : src) copies[o]->transform_->awoken_ = true;
    GameObject* root = copies[original];
    root->name += "(Clone)";
    int handle = parent ? parent->gameObject()->sceneHandle_ : activeSceneHandle_;
    for (GameObject* o : src) copies[o]->sceneHandle_ = handle;
    Transform* rt = root->transform_;
    Vector3 wp = original->transform_->position();
    Quaternion wr = original->transform_->rotation();
    if (parent) {
        rt->parent_ = parent;
        parent->children_.push_back(rt);
        if (worldPositionStays) {
            rt->SetPosition(wp);
            rt->SetRotation(wr);
        }
    }
    for (Component* c : added) {
        updateList_.push_back(c);
        lateUpdateList_.push_back(c);
    }
    // Activation state top-down, then awakes in creation order.
    for (GameObject* o : src) {
        GameObject* g = copies[o];
        Transform* p = g->transform_->parent_;
        g->activeInHierarchy_ = g->activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
    }
    if (buildDepth_ > 0) {
        for (Component* c : added) awakeQueue_.push_back(c);
    } else {
        for (Component* c : added)
            if (!c->destroyed_ && c->gameObject_->activeInHierarchy_) Awaken(c);
    }
    return root->destroyed() ? nullptr : root;
}

// ---------------------------------------------------------------- delayed calls by name

void Engine::InvokeByName(Component* c, const std::string& method, float delay, float repeat) {
    auto e = std::make_unique<TimerEntry>();
    e->due = time_ + (delay > 0 ? delay : 0);
    e->seq = timerSeq_++;
    e->owner = c;
    e->method = method;
    e->repeat = repeat;
    timerHeap_.push_back(e.get());
    std::push_heap(timerHeap_.begin(), timerHeap_.end(), TimerOrder());
    timerPool_.push_back(std::move(e));
}

void Engine::CancelInvoke(const Component* c, const std::string* method) {
    for (TimerEntry* e : timerHeap_)
        if (!e->cancelled && !e->destroyTarget && e->owner == c && (!method || e->method == *method)) e->cancelled = true;
}

bool Engine::IsInvoking(const Component* c, const std::string* method) const {
    for (const TimerEntry* e : timerHeap_)
        if (!e->cancelled && !e->destroyTarget && e->owner == c && (!method || e->method == *method)) return true;
    return false;
}

void Engine::RunTimers() {
    if (timerHeap_.empty() || timerHeap_.front()->due > time_) return;
    uint64_t passStart = timerSeq_;
    PassGuard g(passDepth_);
    while (!timerHeap_.empty()) {
        TimerEntry* e = timerHeap_.front();
        if (e->due > time_ || e->seq >= passStart) break;
        std::pop_heap(timerHeap_.begin(), timerHeap_.end(), TimerOrder());
        timerHeap_.pop_back();
        bool again = false;
        if (!e->cancelled) {
            if (e->destroyTarget) {
                if (Object* o = e->destroyTarget.Get()) Destroy(o);
            } else if (Component* c = e->owner.Get()) {
                const MethodEntry* m = c->Type().FindMethod(e->method);
                if (!m || m->arg != ArgKind::None) {
                    Log::Error("Trying to Invoke method: " + c->Type().name + "." + e->method + " couldn't be called.");
                } else {
                    ENGINE_GUARD("Invoke", m->invoke(c, Value{}));
                }
                again = e->repeat >= 0 && !e->cancelled && e->owner.Get();
            }
        }
        if (again) {
            e->due = e->due + e->repeat;
            if (e->due < time_) e->due = time_;
            e->seq = timerSeq_++;
            timerHeap_.push_back(e);
            std::push_heap(timerHeap_.begin(), timerHeap_.end(), TimerOrder());
        } else {
            e->cancelled = true;
        }
    }
    // Drop finished entries from the pool now and then.
    if (timerPool_.size() > 64 && timerPool_.size() > timerHeap_.size() * 2) {
        std::erase_if(timerPool_, [](const std::unique_ptr<TimerEntry>& t) { return t->cancelled; });
        timerHeap_.clear();
        for (auto& t : timerPool_) timerHeap_.push_back(t.get());
        std::make_heap(timerHeap_.begin(), timerHeap_.end(), TimerOrder());
    }
}

// ---------------------------------------------------------------- coroutines

CoroutineHandle Engine::StartCoroutine(Behaviour* owner, std::coroutine_handle<Coroutine::promise_type> h) {
    if (!h) return {};
    if (!owner || !owner->gameObject()->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object is inactive");
        h.destroy();
        return {};
    }
    auto e = std::make_unique<CoroutineEntry>();
    e->id = nextCoroutineId_++;
    e->h = h;
    e->owner = owner;
    CoroutineEntry* raw = e.get();
    coroutines_.push_back(std::move(e));
    CoroutineHandle handle{raw->id};
    ResumeCoroutine(raw);
    return handle;
}

std::shared_ptr<bool> Engine::StartChildCoroutine(std::coroutine_handle<Coroutine::promise_type> h) {
    std::shared_ptr<bool> done = h ? h.promise().done : std::make_shared<bool>(true);
    Component* owner = runningCoroutineOwner_.Get();
    if (!h) return done;
    if (!owner) {
        h.destroy();
        *done = true;
        return done;
    }
    auto e = std::make_unique<CoroutineEntry>();
    e->id = nextCoroutineId_++;
    e->h = h;
    e->owner = owner;
    CoroutineEntry* raw = e.get();
    coroutines_.push_back(std::move(e));
    ResumeCoroutine(raw);
    return done;
}

void Engine::ResumeCoroutine(CoroutineEntry* e) {
    if (e->dead || !e->h) return;
    Ref<Component> previous = runningCoroutineOwner_;
    runningCoroutineOwner_ = e->owner;
    e->running = true;
    e->h.promise().wait = {};
    e->h.resume();
    e->running = false;
    runningCoroutineOwner_ = previous;
    auto& p = e->h.promise();
    if (p.error) {
        try {
            std::rethrow_exception(p.error);
        } catch (const std::exception& ex) {
            detail::LogCallbackException("coroutine", &ex);
        } catch (...) {
            detail::LogCallbackException("coroutine", nullptr);
        }
        p.error = nullptr;
        e->dead = true;
    }
    if (e->h.done()) e->dead = true;
    if (e->dead) KillCoroutine(e);
}

void Engine::KillCoroutine(CoroutineEntry* e) {
    e->dead = true;
    if (e->running || !e->h) return;  // destroyed by ResumeCoroutine once it returns
    *e->h.promise().done = true;
    e->h.destroy();
    e->h = {};
}

bool Engine::WaitOver(const WaitCondition& w) const {
    switch (w.kind) {
        case WaitCondition::Kind::None: return true;
        case WaitCondition::Kind::Frames: return frameCount_ > w.frame;
        case WaitCondition::Kind::Scaled: return time_ >= w.until;
        case WaitCondition::Kind::Unscaled: return unscaledTime_ >= w.until;
        case WaitCondition::Kind::Until: return !w.predicate || w.predicate();
        case WaitCondition::Kind::Child: return !w.childDone || *w.childDone;
    }
    return true;
}

void Engine::RunCoroutines() {
    if (coroutines_.empty()) return;
    size_t end = coroutines_.size();
    {
        PassGuard g(passDepth_);
        for (size_t i = 0; i < end; ++i) {
            CoroutineEntry* e = coroutines_[i].get();
            if (e->dead) continue;
            Component* owner = e->owner.Get();
            if (!owner || !owner->gameObject()->activeInHierarchy()) {
                KillCoroutine(e);
                continue;
            }
            bool over = false;
            try {
                over = WaitOver(e->h.promise().wait);
            } catch (const std::exception& ex) {
                detail::LogCallbackException("coroutine wait", &ex);
                KillCoroutine(e);
                continue;
            }
            if (over) ResumeCoroutine(e);
        }
    }
    if (passDepth_ == 0) std::erase_if(coroutines_, [](const std::unique_ptr<CoroutineEntry>& e) { return e->dead && !e->h; });
}

void Engine::StopCoroutine(CoroutineHandle h) {
    for (auto& e : coroutines_)
        if (e->id == h.id && !e->dead) KillCoroutine(e.get());
}

void Engine::StopCoroutines(const Component* owner) {
    if (coroutines_.empty()) return;
    for (auto& e : coroutines_)
        if (!e->dead && e->owner.Id() == owner->Id()) KillCoroutine(e.get());
}

size_t Engine::RunningCoroutineCount() const {
    size_t n = 0;
    for (auto& e : coroutines_)
        if (!e->dead) ++n;
    return n;
}

// ---------------------------------------------------------------- scenes

int Engine::RegisterScene(std::string name, SceneBuilder builder) {
    scenes_.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(scenes_.size()) - 1;
}

int Engine::SceneIndex(std::string_view name) const {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string Engine::SceneName(int index) const {
    return index >= 0 && index < static_cast<int>(scenes_.size()) ? scenes_[index].name : std::string();
}

SceneInfo Engine::activeScene() const {
    return {SceneName(activeSceneIndex_), activeSceneIndex_, activeSceneHandle_};
}

std::shared_ptr<AsyncOperation> Engine::QueueLoad(int index, bool async) {
    if (index < 0 || index >= static_cast<int>(scenes_.size())) return nullptr;
    std::shared_ptr<AsyncOperation> op;
    if (async) {
        op = std::make_shared<AsyncOperation>();
        op->sceneIndex = index;
        op->framesLeft = std::max(1, settings_.asyncLoadFrames);
    }
    pendingLoads_.push_back({index, op});
    return op;
}

int Engine::SceneIndexOrLog(std::string_view name) const {
    int i = SceneIndex(name);
    if (i < 0)
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been added to the build settings");
    return i;
}

void Engine::LoadScene(std::string_view name) {
    if (int i = SceneIndexOrLog(name); i >= 0) QueueLoad(i, false);
}

void Engine::LoadScene(int buildIndex) {
    if (!QueueLoad(buildIndex, false) && (buildIndex < 0 || buildIndex >= static_cast<int>(scenes_.size())))
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(std::string_view name) {
    int i = SceneIndexOrLog(name);
    return i < 0 ? nullptr : QueueLoad(i, true);
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int buildIndex) {
    auto op = QueueLoad(buildIndex, true);
    if (!op) Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
    return op;
}

void Engine::LoadSceneNow(std::string_view name) {
    if (int i = SceneIndexOrLog(name); i >= 0) DoLoadScene(i);
    // Outside any frame and any game code the old scene's memory can go at once.
    if (passDepth_ == 0 && gCallbackDepth == 0) FreeGraveyard();
}

void Engine::RunSceneChanges() {
    if (pendingLoads_.empty()) return;
    std::vector<PendingLoad> pending;
    pending.swap(pendingLoads_);
    std::vector<PendingLoad> keep;
    for (auto& p : pending) {
        if (!p.op) {
            DoLoadScene(p.index);
            continue;
        }
        AsyncOperation& op = *p.op;
        if (op.framesLeft > 0) {
            --op.framesLeft;
            int total = std::max(1, settings_.asyncLoadFrames);
            op.progress_ = 0.9f * static_cast<float>(total - op.framesLeft) / static_cast<float>(total);
        }
        if (op.framesLeft == 0 && op.allowSceneActivation) {
            DoLoadScene(p.index);
            op.progress_ = 1.0f;
            op.done_ = true;
            if (op.completed) ENGINE_GUARD("scene load completed", op.completed());
        } else {
            keep.push_back(p);
        }
    }
    // Loads queued by the hooks above wait for the next frame.
    keep.insert(keep.end(), pendingLoads_.begin(), pendingLoads_.end());
    pendingLoads_.swap(keep);
}

void Engine::DoLoadScene(int index) {
    int old = activeSceneHandle_;
    std::vector<Ref<GameObject>> roots;
    for (auto& g : objects_)
        if (g && g->sceneHandle_ == old && !g->transform_->parent_) roots.emplace_back(g.get());
    // Hooks of one root may destroy another: handles read empty then.
    for (auto& r : roots)
        if (GameObject* g = r.Get(); g && !g->destroyed()) DestroyObjectNow(g);
    activeSceneHandle_ = nextSceneHandle_++;
    activeSceneIndex_ = index;
    {
        BuildScope scope;
        ENGINE_GUARD("scene builder", scenes_[index].builder());
    }
    sceneLoaded.Invoke(activeScene());
}

// ---------------------------------------------------------------- resources

void Engine::RegisterResource(std::string path, TemplateBuilder builder) {
    resourceBuilders_[std::move(path)] = std::move(builder);
}

GameObject* Engine::LoadResource(std::string_view path) {
    auto t = resourceTemplates_.find(path);
    if (t != resourceTemplates_.end()) {
        if (GameObject* g = t->second.Get()) return g;
    }
    auto b = resourceBuilders_.find(path);
    if (b == resourceBuilders_.end() || !b->second) return nullptr;
    bool was = buildingTemplate_;
    buildingTemplate_ = true;
    GameObject* g = nullptr;
    ENGINE_GUARD("template builder", g = b->second());
    buildingTemplate_ = was;
    if (!g) return nullptr;
    resourceTemplates_[std::string(path)] = g;
    return g;
}

// ---------------------------------------------------------------- random

float Random::Range(float min, float max) {
    uint32_t r = Engine::Get().rng()();
    float t = static_cast<float>(static_cast<double>(r) / 4294967295.0);
    return min + (max - min) * t;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(static_cast<int64_t>(min) + Engine::Get().rng()() % span);
}

float Random::value() { return Range(0.0f, 1.0f); }

Quaternion Random::rotationUniform() {
    const float u1 = value(), u2 = value() * 2 * Mathf::PI, u3 = value() * 2 * Mathf::PI;
    const float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)).Normalized();
}

}  // namespace engine
