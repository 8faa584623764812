/*
 * Name lookups that end in the engine's own search by name. Find falls back to the whole name in
 * lower case, while the button, trigger and drag lookups hand their suffix lists to
 * FindWithExpand.
 */
#include "foundation/scene/GameObjectSelecter.h"

#include "foundation/tools/MethodExtensionForTransform.h"

engine::GameObject* GameObjectSelecter::Find(const std::string& name) {
    if (engine::GameObject* g = engine::GameObject::Find(name)) return g;
    return engine::GameObject::Find(MethodExtensionForTransform::ToLower(name));
}

// Two passes, so an exact match on a later suffix wins over the lower-case form of an earlier one:
// "Door_Btn" is found before "Door_button". Only the suffix is lowered, the name keeps its case,
// and an empty list gives nullptr.
engine::GameObject* GameObjectSelecter::FindWithExpand(const std::string& name, const std::vector<std::string>& expandNames) {
    for (const std::string& suffix : expandNames)
        if (engine::GameObject* g = engine::GameObject::Find(name + "_" + suffix)) return g;
    for (const std::string& suffix : expandNames)
        if (engine::GameObject* g = engine::GameObject::Find(name + "_" + MethodExtensionForTransform::ToLower(suffix)))
            return g;
    return nullptr;
}

engine::GameObject* GameObjectSelecter::FindButton(const std::string& name) { return FindWithExpand(name, {"Button", "Btn"}); }

engine::GameObject* GameObjectSelecter::FindTrigger(const std::string& name) {
    return FindWithExpand(name, {"Trigger", "TriggerActivation"});
}

engine::GameObject* GameObjectSelecter::FindDragItem(const std::string& name) {
    return FindWithExpand(name, {"DragItem", "Drag"});
}
