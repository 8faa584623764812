/*
 * Adds or fetches components by type name, with every failing path ending in one logged error and
 * nullptr. The node overloads turn a node into its object and pass on to the object overloads, and
 * the get-or-add pair falls back to AddComponentWithName.
 */
#include "foundation/tools/MethodExtensionForComponent.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"

engine::Component* MethodExtensionForComponent::AddComponentWithName(engine::GameObject* obj,
                                                                     const std::string& componentName) {
    if (!obj) {
        engine::Log::Error("AddComponentWithName: the scene object is empty (" + componentName + ")");
        return nullptr;
    }
    const engine::TypeInfo* t = engine::TypeInfo::ByName(componentName);
    // A type can be known by name yet have no factory to make it; both cases are refused here,
    // before the object is touched.
    if (!t || !t->factory) {
        engine::Log::Error("AddComponentWithName: no component type named " + componentName);
        return nullptr;
    }
    return obj->AddComponent(componentName);
}

engine::Component* MethodExtensionForComponent::AddComponentWithName(engine::Transform* node,
                                                                     const std::string& componentName) {
    // An empty node is passed on as an empty object, so the object overload does the logging.
    return AddComponentWithName(node ? node->gameObject() : nullptr, componentName);
}

engine::Component* MethodExtensionForComponent::GetOrAddComponentWithName(engine::GameObject* obj,
                                                                          const std::string& componentName) {
    // An empty object skips the lookup and reaches AddComponentWithName, which logs it.
    if (obj)
        if (engine::Component* c = obj->GetComponent(componentName)) return c;
    return AddComponentWithName(obj, componentName);
}

engine::Component* MethodExtensionForComponent::GetOrAddComponentWithName(engine::Transform* node,
                                                                          const std::string& componentName) {
    return GetOrAddComponentWithName(node ? node->gameObject() : nullptr, componentName);
}
