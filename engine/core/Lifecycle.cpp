// Objects and their lifecycle: creation, awake, enable, activation, destroy, copies, lookups.
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/EngineInternal.h"

namespace engine {

// The transform is put in place by hand instead of through AttachComponent, so it joins no update
// list and gets no Awake; awoken_ is simply set.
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

// The object owns the component before the engine hears of it, because OnComponentAdded may run
// Awake at once and that hook may look the component up on its object.
Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->Type();  // makes the type known by name
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    Engine::Get().OnComponentAdded(raw);
    return raw;
}

// Outside a BuildScope an active object's component awakes before this returns. Inside one it
// waits in awakeQueue_, so hooks don't run on a half-built hierarchy. Components of templates join
// no list and get no hooks here.
void Engine::OnComponentAdded(Component* c) {
    GameObject* g = c->gameObject_;
    if (g->IsTemplate()) return;
    updateList_.Add(c);
    lateUpdateList_.Add(c);
    if (buildDepth_ > 0) {
        awakeQueue_.push_back(c);
        return;
    }
    if (g->activeInHierarchy_) Awaken(c);
}

void Engine::Awaken(Component* c) {
    if (c->awoken_ || c->destroyed_) return;
    // Set before the hook, so that a hook which leads back here can't run Awake twice.
    c->awoken_ = true;
    ENGINE_GUARD("Awake", c->Awake());
    // Awake may have destroyed the component or switched its object off. In the second case
    // OnEnable is left to the next activation, which finds awoken_ set and enableCalled_ clear.
    if (c->destroyed_ || !c->gameObject_->activeInHierarchy_) return;
    if (c->enabled_ && !c->enableCalled_) {
        c->enableCalled_ = true;
        ENGINE_GUARD("OnEnable", c->OnEnable());
        // started_ and startQueued_ together keep a component that is disabled and enabled again
        // from being queued for its start a second time.
        if (!c->started_ && !c->startQueued_ && !c->destroyed_) {
            c->startQueued_ = true;
            startQueue_.Add(c);
        }
    }
}

Engine::BuildScope::BuildScope() { ++Engine::Get().buildDepth_; }

Engine::BuildScope::~BuildScope() {
    Engine& e = Engine::Get();
    // Scopes nest, and only the end of the outermost one runs the waiting awakes.
    if (--e.buildDepth_ > 0) return;
    // Awakes in creation order; a component whose object is inactive waits for its activation.
    for (size_t i = 0; i < e.awakeQueue_.size(); ++i) {
        // Read by index because an Awake may open a scope of its own, which can grow the queue
        // and, on closing, drain and clear it. The size test then ends this loop. A component
        // queued twice is skipped by its awoken_ flag.
        Component* c = e.awakeQueue_[i];
        if (c->destroyed_ || c->awoken_) continue;
        if (c->gameObject_->activeInHierarchy_) e.Awaken(c);
    }
    e.awakeQueue_.clear();
}

// enableCalled_ records which hook ran last, so OnEnable and OnDisable alternate however often
// enabled_ is set. A component not yet awoken is left out because Awaken reads enabled_ itself.
void Engine::OnBehaviourEnabledChanged(Component* c) {
    GameObject* g = c->gameObject_;
    if (g->IsTemplate() || !c->awoken_ || !g->activeInHierarchy_) return;
    if (c->enabled_ && !c->enableCalled_) {
        c->enableCalled_ = true;
        ENGINE_GUARD("OnEnable", c->OnEnable());
        if (!c->started_ && !c->startQueued_ && !c->destroyed_) {
            c->startQueued_ = true;
            startQueue_.Add(c);
        }
    } else if (!c->enabled_ && c->enableCalled_) {
        c->enableCalled_ = false;
        ENGINE_GUARD("OnDisable", c->OnDisable());
    }
}

void Engine::OnActiveChanged(GameObject* g) {
    Transform* p = g->transform_->parent_;
    // An object without a parent counts as being under an active one, so its own activeSelf_
    // decides.
    ActivateHierarchy(g, p ? p->gameObject()->activeInHierarchy_ : true);
}

void Engine::OnParentChanged(GameObject* g) {
    Transform* p = g->transform_->parent_;
    // The whole subtree takes the new parent's scene. An object detached to the root keeps the
    // scene handle it had.
    if (p && !g->IsTemplate()) {
        int handle = p->gameObject()->sceneHandle_;
        std::vector<GameObject*> sub;
        CollectSubtree(g, sub);
        for (GameObject* o : sub) o->sceneHandle_ = handle;
    }
    OnActiveChanged(g);
}

// Applies a change of the effective state to g's components first and then to its children, so on
// activation a parent's hooks run before those of its children.
void Engine::ActivateHierarchy(GameObject* g, bool parentActive) {
    if (g->IsTemplate()) return;
    bool now = parentActive && g->activeSelf_;
    // Descendants depend on g only through this flag, so when it stays the same the walk can stop.
    // For example, setting activeSelf_ under an inactive parent changes nothing yet.
    if (now == g->activeInHierarchy_) {
        return;
    }
    // Stored before any hook runs, so hooks see the new state, and one that toggles the object
    // again is compared against it.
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
            // Hooks may add or remove components while this runs, which would invalidate an
            // iterator; the index and size are read afresh each time.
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
            // Coroutines stop for disabled components too, not just for those about to get
            // OnDisable.
            StopCoroutines(c);
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                ENGINE_GUARD("OnDisable", c->OnDisable());
            }
        }
    }
    // The children as they were, walked from a copy (a hook may reparent or destroy them). The copies
    // live in one reused list per depth of the walk, so switching a subtree on and off allocates
    // nothing once warm; they are read by index because a deeper level may grow the outer list.
    static thread_local std::vector<std::vector<Transform*>> snapshots;
    // The level this walk may use. It is raised while the children are visited, so a recursive
    // call, or another walk started by a child's hook, fills a list of its own and not the one
    // being read here.
    static thread_local size_t depth = 0;
    const size_t level = depth;
    if (snapshots.size() <= level) snapshots.emplace_back();
    snapshots[level].assign(g->transform_->children_.begin(), g->transform_->children_.end());
    struct Descend {
        Descend() { ++depth; }
        ~Descend() { --depth; }
    } descend;
    for (size_t i = 0; i < snapshots[level].size(); ++i) {
        Transform* t = snapshots[level][i];
        GameObject* child = t->gameObject();
        // An earlier child's hook may have destroyed this one or moved it elsewhere; a moved child
        // was already handled by OnParentChanged under its new parent.
        if (child->destroyed() || child->transform_->parent_ != g->transform_) continue;
        // Passes the current flag and not `now`, since a hook may have switched g again during the
        // walk.
        ActivateHierarchy(child, g->activeInHierarchy_);
    }
}

// Lists an object before its descendants. DestroyObjectNow relies on this for its hook order, and
// Instantiate for working out active states from the top down.
void Engine::CollectSubtree(GameObject* g, std::vector<GameObject*>& out) const {
    out.push_back(g);
    for (Transform* t : g->transform_->children_) CollectSubtree(t->gameObject(), out);
}

void Engine::Destroy(Object* o, float delay) {
    // Repeated requests are dropped once the object is queued. A delayed request doesn't set the
    // flag, so the object can still be destroyed sooner by another call.
    if (!o || o->destroyPending_) return;
    if (auto* t = dynamic_cast<Transform*>(o)) {
        (void)t;
        Log::Error("Can't destroy Transform component; destroy its object instead");
        return;
    }
    if (delay > 0) {
        auto e = std::make_unique<TimerEntry>();
        // With time_ at 10 and a delay of 2 the entry falls due at 12. RunTimers then calls
        // Destroy again without a delay, which queues the object for the next Destroy pass.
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

// Runs the hooks and unregisters the object before returning, unlike Destroy, which leaves both to
// RunDestroys.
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
    // OnDisable and OnDestroy hooks may queue further destroys. Swapping the queue out keeps the
    // list being walked stable, and the outer loop goes on until no new requests appear.
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> queue;
        queue.swap(destroyQueue_);
        for (auto& r : queue) {
            Object* o = r.Get();
            // The reference no longer resolves if the object already went, for instance together
            // with its parent earlier in this queue.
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
            // A component that never awoke, such as one on an object that was never active, gets
            // no OnDestroy.
            if (c->awoken_ && !o->IsTemplate()) ENGINE_GUARD("OnDestroy", c->OnDestroy());
        }
    }
    // Objects created under g by the hooks above are destroyed with it.
    sub.clear();
    CollectSubtree(g, sub);
    Transform* t = g->transform_;
    // Only the top object is unlinked. The links inside the subtree stay, as all of it goes
    // together.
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
        // Moving the pointer out leaves a null slot, so the engineIndex_ of the other objects
        // stays right. FreeGraveyardNow closes the gaps later.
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
    // A hook above may have destroyed this same component through a nested call, which has then
    // done the rest.
    if (c->destroyed_) return;
    c->destroyed_ = true;
    ObjectRegistry::Remove(c->id_);
    auto& comps = g->components_;
    for (auto it = comps.begin(); it != comps.end(); ++it)
        if (it->get() == c) {
            // Kept alive in the graveyard because the component's own method may be what called
            // for its destruction.
            graveyard_.push_back(std::move(*it));
            comps.erase(it);
            break;
        }
}

void Engine::FreeGraveyard() {
    // A raise, a guarded callback or a pass may still hold what was destroyed: wait until the
    // outermost one has returned (the next Destroy pass, or a load outside any of them).
    if (passDepth_ > 0 || detail::gCallbackDepth > 0) return;
    FreeGraveyardNow();
}

void Engine::FreeGraveyardNow() {
    if (graveyard_.empty() && nullObjects_ == 0) return;
    // Destroyed components leave the per-frame lists before their memory goes.
    updateList_.NoteRemoved();
    lateUpdateList_.NoteRemoved();
    // This reads destroyed_ from the components, so it has to come before the graveyard is
    // cleared.
    std::erase_if(awakeQueue_, [](Component* c) { return c->destroyed_; });
    graveyard_.clear();
    if (nullObjects_ > 0) {
        std::erase(objects_, nullptr);
        // Closing the gaps shifts later objects: from [A, null, C], C moves from slot 2 to slot 1,
        // and its stored index must follow or DestroyObjectNow would take the wrong slot.
        for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->engineIndex_ = i;
        nullObjects_ = 0;
    }
}

// Marks the whole tree from its root with handle -1, even when g is a deep child, so a hierarchy
// isn't split between handles.
void Engine::DontDestroyOnLoad(GameObject* g) {
    if (g->IsTemplate()) return;
    Transform* root = g->transform_->root();
    std::vector<GameObject*> sub;
    CollectSubtree(root->gameObject(), sub);
    for (GameObject* o : sub) o->sceneHandle_ = -1;
}

// Includes templates and inactive objects; only the null slots left by destroyed objects are
// skipped.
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
    // "A/B/C" splits into "A", which must be a root object, and "B/C", which is looked up below
    // it. A name without a slash matches an active object at any depth.
    if (auto slash = name.find('/'); slash != std::string_view::npos) {
        first = name.substr(0, slash);
        rest = name.substr(slash + 1);
    }
    for (auto& g : objects_) {
        if (!g || g->IsTemplate() || !g->activeInHierarchy_) continue;
        // Also the case for "A/", where nothing follows the slash; the full text, slash included,
        // is then compared as a name.
        if (rest.empty()) {
            if (g->name == name) return g.get();
        } else if (!g->transform_->parent_ && g->name == first) {
            Transform* t = g->transform_->Find(rest);
            if (t && t->gameObject()->activeInHierarchy_) return t->gameObject();
        }
    }
    return nullptr;
}

// Copies the subtree in stages: reserve ids, clone objects and components, rebuild the links, set
// scene and active states, then run the awakes. Hooks come last so that they see a complete copy.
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
    // Set only while cloning. Both the normal and the throwing path clear it, as it points at a
    // local map and would also affect copies made later.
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
                // The transform stays out of `added`, so like one made by CreateObject it gets no
                // Awake or updates.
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
    // Gives back reserved ids that no copy has taken.
    for (auto& [srcId, dstId] : map)
        if (!ObjectRegistry::Resolve(dstId)) ObjectRegistry::Remove(dstId);

    // Hierarchy of the copy.
    for (GameObject* o : src) {
        GameObject* g = copies[o];
        // Follows the source's child order, so siblings in the copy keep their places.
        for (Transform* child : o->transform_->children_) {
            GameObject* cg = copies[child->gameObject()];
            cg->transform_->parent_ = g->transform_;
            g->transform_->children_.push_back(cg->transform_);
        }
    }
    for (GameObject* o : src) copies[o]->transform_->awoken_ = true;
    GameObject* root = copies[original];
    root->name += "(Clone)";
    // The copy joins its parent's scene, or the active one without a parent, whatever handle the
    // original has.
    int handle = parent ? parent->gameObject()->sceneHandle_ : activeSceneHandle_;
    for (GameObject* o : src) copies[o]->sceneHandle_ = handle;
    Transform* rt = root->transform_;
    Vector3 wp = original->transform_->position();
    Quaternion wr = original->transform_->rotation();
    if (parent) {
        rt->parent_ = parent;
        parent->children_.push_back(rt);
        // Otherwise the transform's copied values stay and are read relative to the new parent.
        // Here the original's world position and rotation are put back; scale is not adjusted.
        if (worldPositionStays) {
            rt->SetPosition(wp);
            rt->SetRotation(wr);
        }
    }
    for (Component* c : added) {
        updateList_.Add(c);
        lateUpdateList_.Add(c);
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
        // Checked for each component in turn, because an earlier Awake may have destroyed or
        // deactivated a later one. The root itself can go this way, and the caller then gets null.
        for (Component* c : added)
            if (!c->destroyed_ && c->gameObject_->activeInHierarchy_) Awaken(c);
    }
    return root->destroyed() ? nullptr : root;
}

}  // namespace engine
