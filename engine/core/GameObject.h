// Scene objects: a name, an own active flag, a layer, a transform and the components on it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class GameObject : public Object {
public:
    // Creates an object in the active scene (or under `parent`). With `ui` its transform is a
    // RectTransform. Awakes run at once unless a build is in progress (see Engine::BuildScope).
    static GameObject* Create(std::string name, Transform* parent = nullptr, bool ui = false);
    static GameObject* CreateUI(std::string name, Transform* parent = nullptr) { return Create(std::move(name), parent, true); }

    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Setting the flag to the value it has does nothing.
    void SetActive(bool value);
    // The object is a template (stored by the resources, never awake) rather than a scene object.
    bool IsTemplate() const { return sceneHandle_ == 0; }
    int SceneHandle() const { return sceneHandle_; }
    // Being destroyed or gone (its handles read empty once the destroy has taken effect).
    bool destroyed() const { return destroying_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AddComponent(std::string_view typeName);
    Component* AttachComponent(std::unique_ptr<Component> c);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetOrAddComponent() {
        if (T* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    // By type name (the type or one derived from it).
    Component* GetComponent(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // Calls the method by name on every component that has it. With `requireReceiver` a call that
    // reaches no component is logged as an error. Returns whether some component received it.
    bool SendMessage(std::string_view method, const Value& arg = {}, bool requireReceiver = false);
    // The same on this object and all its ancestors / descendants.
    void SendMessageUpwards(std::string_view method, const Value& arg = {});
    void BroadcastMessage(std::string_view method, const Value& arg = {});

    // First active object with that name in the loaded scenes.
    static GameObject* Find(std::string_view name);

private:
    friend class Engine;
    friend class Transform;
    GameObject() = default;
    GameObject(const GameObject& o);  // copies name, tag, layer and active flag only
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    int sceneHandle_ = 0;     // 0: template; -1: kept across loads; else the scene's handle
    size_t engineIndex_ = 0;  // position in the engine's object list
};

// ---- component lookups through the hierarchy ----

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && !IsTemplate()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->Children()) {
        GameObject* g = child->gameObject();
        if (!includeInactive && !g->activeSelf()) continue;
        if (T* t = g->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    // Depth-first, in child order.
    std::function<void(const GameObject*)> walk = [&](const GameObject* g) {
        if (!includeInactive && !g->activeSelf()) return;
        for (T* t : g->GetComponents<T>()) out.push_back(t);
        for (Transform* child : g->transform_->Children()) walk(child->gameObject());
    };
    if (!includeInactive && !activeInHierarchy_ && !IsTemplate()) return out;
    walk(this);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (Transform* t = transform_; t; t = t->parent()) {
        GameObject* g = t->gameObject();
        if (!includeInactive && !g->activeInHierarchy() && !g->IsTemplate()) continue;
        if (T* c = g->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (Transform* t = transform_; t; t = t->parent()) {
        GameObject* g = t->gameObject();
        if (!includeInactive && !g->activeInHierarchy() && !g->IsTemplate()) continue;
        for (T* c : g->GetComponents<T>()) out.push_back(c);
    }
    return out;
}

template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const { return gameObject_->GetComponentInChildren<T>(includeInactive); }
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const { return gameObject_->GetComponentInParent<T>(includeInactive); }

template <class T>
std::unique_ptr<Component> CloneAs(const Component& c) {
    if constexpr (std::is_abstract_v<T> || !std::is_copy_constructible_v<T>) {
        return nullptr;
    } else {
        return std::unique_ptr<Component>(new T(static_cast<const T&>(c)));
    }
}

}  // namespace engine
