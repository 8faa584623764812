// Components and behaviours: the game code's units, owned by the scene object they sit on.
//
// Hooks (all optional): Awake (at creation when the object is active in the hierarchy, else at its
// first activation), OnEnable, Start (once, before the first Update), Update, LateUpdate, OnDisable,
// OnDestroy. A component that does not override Update or LateUpdate costs nothing per frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Type.h"
#include "engine/core/Value.h"

namespace engine {

class GameObject;
class Transform;
class Engine;

template <class T>
std::unique_ptr<Component> CloneAs(const Component& c);

class Component : public Object {
public:
    Component() = default;
    Component(const Component& o);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    static const TypeInfo& StaticType();
    virtual const TypeInfo& Type() const { return StaticType(); }
    virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    // Enabled flag; components without one (not behaviours) are always enabled.
    bool enabled() const { return enabled_; }
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Calls the method on every component of this component's object.
    bool SendMessage(std::string_view method, const Value& arg = {}, bool requireReceiver = false) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { wantsUpdate_ = false; }
    virtual void LateUpdate() { wantsLateUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    bool enabled_ = true;

private:
    friend class Engine;
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not run since
    bool startQueued_ = false;
    bool wantsUpdate_ = true;
    bool wantsLateUpdate_ = true;
    bool destroyed_ = false;  // gone: skipped by every pass until it is freed
};

// A component with an enabled flag, coroutines and delayed calls of its own methods by name.
class Behaviour : public Component {
    ENGINE_COMPONENT(Behaviour, Component)
public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = default;

    void SetEnabled(bool value);

    // Runs the coroutine up to its first wait; it ends with this behaviour (destroyed, or its object
    // deactivated).
    CoroutineHandle StartCoroutine(Coroutine c);
    void StopCoroutine(CoroutineHandle h);
    void StopAllCoroutines();

    // Calls one of this behaviour's own methods by name after a delay in scaled seconds; the call
    // dies with the behaviour.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float rate);
    void CancelInvoke(const std::string& method);
    void CancelInvoke();
    bool IsInvoking(const std::string& method) const;
    bool IsInvoking() const;
};

}  // namespace engine
