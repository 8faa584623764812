/*
 * Creates, destroys and switches objects, with overloads that narrow down to a few working
 * versions. Creation by path loads the template and continues with creation from a template; the
 * SetActive overloads end in the one for a single object, where null and destroyed targets are
 * filtered out.
 */
#include "foundation/objects/GameObjectTools.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace {
void RemoveCloneSuffix(std::string& name) {
    static const std::string clone = "(Clone)";
    // Each search resumes where the last suffix was cut, so repeats go too: "Star(Clone)(Clone)"
    // loses 7 characters at position 4, then 7 more at 4, leaving "Star".
    for (size_t at = name.find(clone); at != std::string::npos; at = name.find(clone, at)) name.erase(at, clone.size());
}

// A non-null pointer is not enough: an object can already be marked destroyed while it is still
// reachable.
bool Live(const engine::GameObject* g) { return g && !g->destroyed(); }
}  // namespace

engine::GameObject* GameObjectTools::CreateEntity(const engine::GameObject* original, engine::Transform* parent) {
    if (!Live(original)) {
        engine::Log::Error("CreateEntity: the template is empty");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(original, parent);
    if (!copy) return nullptr;
    engine::Transform* t = copy->transform();
    // The template's own scale and position are overwritten here, so a caller wanting other values
    // must set them after this returns, as GameObjectSL does.
    t->SetLocalScale(engine::Vector3::one());
    t->SetLocalPosition(engine::Vector3::zero());
    RemoveCloneSuffix(copy->name);
    return copy;
}

engine::GameObject* GameObjectTools::CreateEntity(const std::string& path, engine::Transform* parent) {
    engine::GameObject* original = engine::Resources::Load(path);
    if (!original) {
        engine::Log::Info("不存在的prefab");
        return nullptr;
    }
    return CreateEntity(original, parent);
}

void GameObjectTools::Destroy(engine::GameObject* obj) {
    if (Live(obj)) engine::Destroy(obj);
}

void GameObjectTools::Destroy(engine::Component* component) {
    if (component && component->gameObject()) Destroy(component->gameObject());
}

void GameObjectTools::Destroy(const std::vector<engine::Component*>& components) {
    // Handles first: destroying one element may take others (its children) with it.
    std::vector<engine::Ref<engine::GameObject>> objects;
    for (engine::Component* c : components)
        if (c && c->gameObject()) objects.emplace_back(c->gameObject());
    // If a parent and its child are both listed, destroying the parent empties the child's handle
    // and the child is skipped. The same holds for two components of one object.
    for (auto& r : objects)
        if (engine::GameObject* g = r.Get()) engine::DestroyImmediate(g);
}

void GameObjectTools::SetActive(const std::vector<engine::GameObject*>& objects, int index) {
    // The sign is tested before the cast, since -1 as size_t would be a huge number. With three
    // objects, index 1 gives off, on, off; -1 or 3 turns all off.
    for (size_t i = 0; i < objects.size(); ++i) SetActive(objects[i], index >= 0 && static_cast<size_t>(index) == i);
}

void GameObjectTools::SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, int index) {
    for (size_t i = 0; i < objects.size(); ++i)
        SetActive(objects[i].Get(), index >= 0 && static_cast<size_t>(index) == i);
}

void GameObjectTools::SetActive(engine::GameObject* obj, bool active) {
    // The object's own flag is compared, not its visibility: an object already flagged active
    // under an inactive parent is left alone.
    if (Live(obj) && obj->activeSelf() != active) obj->SetActive(active);
}

void GameObjectTools::SetActive(engine::Transform* node, bool active) {
    if (node) SetActive(node->gameObject(), active);
}

void GameObjectTools::SetActive(engine::Component* component, bool active) {
    if (component) SetActive(component->gameObject(), active);
}
