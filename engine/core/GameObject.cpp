/*
 * Calls component methods by name and carries out the non-template parts of scene objects. A call
 * by name goes through SendMessage, or straight from CallByName for a single component, into
 * CallOn, which looks the method up in the component's type, checks the argument and runs it
 * guarded. Receivers may add or destroy things meanwhile, so the walks hold handles and resolve
 * them just before each call.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
// Calls one method by name on one component; false when it has none of that name.
bool CallOn(Component* c, std::string_view method, const Value& arg) {
    const MethodEntry* m = c->Type().FindMethod(method);
    if (!m) return false;
    if (!ArgFits(m->arg, arg)) {
        Log::Error("Failed to call function " + std::string(method) + " of class " + c->Type().name +
                   ": the argument does not fit");
        // Counts as found although nothing ran, so callers don't log a missing receiver on top of
        // this error.
        return true;
    }
    try {
        // Holds back the freeing of c while its method runs, even if that method destroys it. An
        // exception ends here, so the remaining receivers are still called.
        detail::CallbackScope guard;
        m->invoke(c, arg);
    } catch (const std::exception& e) {
        detail::LogCallbackException("call by name", &e);
    } catch (...) {
        detail::LogCallbackException("call by name", nullptr);
    }
    return true;
}
}  // namespace

namespace detail {
void CallByName(Object* target, const std::string& method, const Value& arg) {
    // A null target fails both casts and is ignored. An object without the method stays silent, a
    // component without it logs an error.
    if (auto* g = dynamic_cast<GameObject*>(target)) {
        g->SendMessage(method, arg, false);
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        if (!CallOn(c, method, arg))
            Log::Error("Method " + method + " not found on " + c->Type().name);
    }
}
}  // namespace detail

GameObject* GameObject::Create(std::string name, Transform* parent, bool ui) {
    return Engine::Get().CreateObject(std::move(name), parent, ui);
}

// sceneHandle_ stays 0, so the copy counts as a template until a handle is set.
GameObject::GameObject(const GameObject& o)
    : Object(o), name(o.name), tag(o.tag), layer(o.layer), activeSelf_(o.activeSelf_) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value || destroying_) return;
    activeSelf_ = value;
    detail::HierarchyChanged();
    Engine::Get().OnActiveChanged(this);
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const TypeInfo* t = TypeInfo::ByName(typeName);
    if (!t || !t->factory) {
        Log::Error("AddComponent: no component type named '" + std::string(typeName) + "'");
        return nullptr;
    }
    return AttachComponent(t->factory());
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    const TypeInfo* t = TypeInfo::ByName(typeName);
    if (!t) return nullptr;
    for (auto& c : components_)
        if (!c->destroyed_ && c->Type().IsA(*t)) return c.get();
    return nullptr;
}

namespace {
// Snapshots of receivers, one per nesting level of calls by name, kept for reuse: a steady call by
// name allocates nothing.
struct SnapshotScope {
    // Held by pointer because a nested send may grow the pool while outer levels still use
    // references to their lists.
    static inline std::vector<std::unique_ptr<std::vector<Ref<Component>>>> pool;
    static inline size_t depth = 0;
    std::vector<Ref<Component>>& list;
    SnapshotScope() : list(Take()) {}
    ~SnapshotScope() {
        list.clear();
        --depth;
    }
    static std::vector<Ref<Component>>& Take() {
        // With an empty pool the first send gets list 0 and depth becomes 1; a send from inside
        // its receiver finds size 1 <= depth 1 and adds list 1.
        if (pool.size() <= depth) pool.push_back(std::make_unique<std::vector<Ref<Component>>>());
        return *pool[depth++];
    }
};
}  // namespace

bool GameObject::SendMessage(std::string_view method, const Value& arg, bool requireReceiver) {
    bool received = false;
    // Receivers may add or remove components; walk a snapshot of handles.
    SnapshotScope scope;
    std::vector<Ref<Component>>& targets = scope.list;
    for (auto& c : components_)
        if (!c->destroyed_) targets.emplace_back(c.get());
    // Components destroyed by an earlier receiver resolve to null and are skipped; those added
    // meanwhile are not called.
    for (auto& r : targets)
        if (Component* c = r.Get())
            if (CallOn(c, method, arg)) received = true;
    if (!received && requireReceiver)
        Log::Error("SendMessage " + std::string(method) + " has no receiver on '" + name + "'");
    return received;
}

void GameObject::SendMessageUpwards(std::string_view method, const Value& arg) {
    Ref<GameObject> self(this);
    for (Transform* t = transform_; t; t = t->parent()) {
        // Taken before the call to tell afterwards whether that parent still exists. It is empty
        // at the root, which ends the walk.
        Ref<Transform> next(t->parent());
        t->gameObject()->SendMessage(method, arg, false);
        if (!self) return;
        if (!next) break;
    }
}

void GameObject::BroadcastMessage(std::string_view method, const Value& arg) {
    // The whole subtree is collected first, parents before children and inactive objects included,
    // so receivers can change the hierarchy without disturbing the walk.
    std::vector<Ref<GameObject>> all;
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        all.emplace_back(g);
        for (Transform* c : g->transform_->Children()) walk(c->gameObject());
    };
    walk(this);
    for (auto& r : all)
        if (GameObject* g = r.Get()) g->SendMessage(method, arg, false);
}

GameObject* GameObject::Find(std::string_view name) { return Engine::Get().FindObject(name); }

}  // namespace engine
