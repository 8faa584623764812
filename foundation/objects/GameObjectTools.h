// Object tools every part of the game uses: copies of templates placed under a parent, destroying,
// and switching objects on and off. Empty (null or destroyed) targets are ignored.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

class GameObjectTools {
public:
    // A copy of `original` as a child of `parent` at local position 0 and local scale 1 (its local
    // rotation and components as in the template), named like the template ("(Clone)" removed).
    // An empty template is logged and gives nullptr.
    static engine::GameObject* CreateEntity(const engine::GameObject* original, engine::Transform* parent);
    // The same from the template stored at a resource path; logs "不存在的prefab" and gives nullptr
    // when the path names none.
    static engine::GameObject* CreateEntity(const std::string& path, engine::Transform* parent);

    // Destroys at the end of the frame.
    static void Destroy(engine::GameObject* obj);
    static void Destroy(engine::Component* component);  // the component's object
    // Destroys the object of each element at once; empty elements are skipped.
    static void Destroy(const std::vector<engine::Component*>& components);

    // Activates the element at `index` and deactivates all others (all of them for an index outside).
    static void SetActive(const std::vector<engine::GameObject*>& objects, int index);
    static void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, int index);
    // Sets the object's active flag, only when it differs.
    static void SetActive(engine::GameObject* obj, bool active);
    static void SetActive(engine::Transform* node, bool active);
    static void SetActive(engine::Component* component, bool active);
};
