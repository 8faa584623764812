// Visibility tests over nodes and conversions between lists of objects and of nodes.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

struct TransformTools {
    // True when the node's object is active and it has no group, or a group alpha above 0.3.
    static bool IsActiveTran(engine::Transform* node);
    // The first element for which IsActiveTran holds; nullptr when none.
    static engine::Transform* GetActiveTran(const std::vector<engine::Transform*>& nodes);
    // The same over the direct children of the parent.
    static engine::Transform* GetActiveTran(engine::Transform* parent);

    // The nodes of the non-empty elements, in order; elements are scene objects or components
    // (pointers or handles).
    template <class Range>
    static std::vector<engine::Transform*> GameObject2Tran(const Range& items) {
        std::vector<engine::Transform*> out;
        for (const auto& item : items)
            if (item) out.push_back(item->transform());
        return out;
    }
    // The objects of the non-empty elements, in order.
    static std::vector<engine::GameObject*> Tran2GameObject(const std::vector<engine::Transform*>& nodes);
};
