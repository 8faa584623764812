// Base of the scene managers found from anywhere in their scene: `Instance()` returns the live
// component of the managed type, else the first one on an active object of the loaded scenes, else a
// new object "(singleton) <type name>" carrying a new one. The made object belongs to the current
// scene, so every scene gets its own instance; nothing is kept across scene loads.
//
//   class LoopExec : public Singleton<LoopExec> { ENGINE_COMPONENT(LoopExec, Singleton<LoopExec>) ... };
#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

template <class T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* live = _instance.Get()) return live;
        // Only active objects are searched: a component on an inactive object is not found.
        _instance = engine::FindObjectOfType<T>();
        if (!_instance) {
            engine::GameObject* g = engine::GameObject::Create("");
            T* made = g->AddComponent<T>();
            _instance = made;
            g->name = "(singleton) " + T::StaticType().name;
        }
        return _instance.Get();
    }

protected:
    Singleton() = default;
    Singleton(const Singleton&) = default;

private:
    // A handle: it reads empty once the object is destroyed, also across engines.
    static inline engine::Ref<T> _instance;
};
