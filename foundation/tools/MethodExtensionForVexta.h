// Component access on components, nodes and scene objects: get the component of a type or add it.
#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

struct MethodExtensionForVexta {
    // The T on the component's object, added when missing; with `enable` a T that has an enabled
    // switch is switched on. An empty component is logged and gives nullptr.
    template <class T>
    static T* GetOrAddComponent(engine::Component* component, bool enable) {
        if (!component || !component->gameObject()) {
            engine::Log::Error("GetOrAddComponent: the component is empty__type:" + T::StaticType().name);
            return nullptr;
        }
        T* t = component->gameObject()->template GetOrAddComponent<T>();
        if (enable) SwitchOn(t);
        return t;
    }

    // The T on the node's object, added when missing, switched on when it has an enabled switch.
    template <class T>
    static T* GetOrAddComponent(engine::Transform* node) {
        if (!node) {
            engine::Log::Error("GetOrAddComponent: the node is empty__type:" + T::StaticType().name);
            return nullptr;
        }
        T* t = node->gameObject()->template GetOrAddComponent<T>();
        SwitchOn(t);
        return t;
    }

    // The T on the object, added when missing, switched on when it has an enabled switch; any
    // failure is logged as its text followed by "__type:" and T's name, and gives nullptr.
    template <class T>
    static T* GetOrAddComponent(engine::GameObject* obj) {
        try {
            if (!obj || obj->destroyed()) throw std::invalid_argument("the scene object is empty");
            T* t = obj->template GetOrAddComponent<T>();
            SwitchOn(t);
            return t;
        } catch (const std::exception& e) {
            engine::Log::Error(std::string(e.what()) + "__type:" + T::StaticType().name);
            return nullptr;
        }
    }

    // Destroys the object's T at once when it has one.
    template <class T>
    static void RemoveComponentTry(engine::GameObject* obj) {
        if (!obj) return;
        if (T* t = obj->template GetComponent<T>()) engine::DestroyImmediate(t);
    }

    // Runs the action on the object, then on each descendant, depth first, parent before children.
    // Objects the action destroys are not walked further.
    static void walk(engine::GameObject* obj, const std::function<void(engine::GameObject*)>& action) {
        if (!obj) return;
        engine::Ref<engine::GameObject> self(obj);
        action(obj);
        if (!self) return;
        std::vector<engine::Ref<engine::GameObject>> children;
        for (engine::Transform* c : obj->transform()->Children()) children.emplace_back(c->gameObject());
        for (auto& c : children)
            if (engine::GameObject* g = c.Get()) walk(g, action);
    }

private:
    template <class T>
    static void SwitchOn(T* t) {
        if constexpr (std::is_base_of_v<engine::Behaviour, T>)
            if (t) t->SetEnabled(true);
    }
};
