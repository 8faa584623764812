// Child lookups and child making on nodes. Name searches compare the names the engine keeps;
// "lower-case" folds ASCII letters only, other bytes (Chinese names) stay as they are. Searches that
// find nothing give nullptr or an empty list.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

struct MethodExtensionForTransform {
    // The topmost ancestor; the node itself when it has no parent.
    static engine::Transform* GetRoot(engine::Transform* node);
    // A new empty object attached as the node's last child (keeping its world placement), then set to
    // local scale 1 and local position 0.
    static engine::Transform* AddChild(engine::Transform* node, const std::string& childName);
    static engine::RectTransform* AddChildRect(engine::Transform* node, const std::string& childName);
    // The child found by name or "a/b" path below the node, else a new child.
    static engine::Transform* FindOrAddChild(engine::Transform* node, const std::string& childName);
    // The same as a rectangle node (nullptr when the found child has no rectangle).
    static engine::RectTransform* FindOrAddChildRect(engine::Transform* node, const std::string& childName);
    // Every descendant named childName, depth first, parent before children.
    static std::vector<engine::Transform*> FindChilds(engine::Transform* node, const std::string& childName);
    // For each name in order: the lookup by the name, then by its lower-case form; the first hit.
    static engine::Transform* FindFuzzy(engine::Transform* node, const std::vector<std::string>& names);
    // The non-empty entry nearest to the node in world space; the earlier one on a tie.
    static engine::Transform* GetClosestChild(engine::Transform* node, const std::vector<engine::Transform*>& nodes);
    // The direct children in order (as rectangles: nullptr where a child has none).
    static std::vector<engine::RectTransform*> GetAllChild(engine::RectTransform* node);
    static std::vector<engine::Transform*> GetAllChild(engine::Transform* node);
    // The T of each direct child in order (nullptr where missing).
    template <class T>
    static std::vector<T*> GetAllChild(engine::Transform* node) {
        std::vector<T*> out;
        if (!node) return out;
        for (engine::Transform* c : node->Children()) out.push_back(c->gameObject()->GetComponent<T>());
        return out;
    }
    static std::vector<engine::GameObject*> GetAllChildGO(engine::Transform* node);
    // A uniformly chosen direct child; a node without children is logged and gives nullptr.
    static engine::Transform* GetRandomChild(engine::Transform* node);
    // A uniformly chosen element; nullptr for an empty list.
    static engine::Transform* GetRandomTran(const std::vector<engine::Transform*>& nodes);
    // The first direct child whose lower-cased name starts with startName exactly as given.
    static engine::Transform* FindWithStartName(engine::Transform* node, const std::string& startName);
    // Every descendant whose lower-cased name starts with the lower-cased startName.
    static std::vector<engine::Transform*> FindAllChildWithStartName(engine::Transform* node, const std::string& startName);
    // Worker of the searches above: appends the matches at every depth below the node.
    static void GetAllChildWithStartNameOneLayer(engine::Transform* node, const std::string& startName,
                                                 std::vector<engine::Transform*>& result);
    // FindAllChildWithStartName, keeping the names (as written) that end with endName.
    static std::vector<engine::Transform*> FindAllChildWith(engine::Transform* node, const std::string& startName,
                                                            const std::string& endName);
    // Destroys at once the object of every child, last child first.
    static void DestoryAllChild(engine::Transform* node);

    static std::string ToLower(std::string s);
};
