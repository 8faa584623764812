// Lookups of a node's children by name or "a/b" path, forgiving about the case of the name. Each
// gives nullptr when nothing matches (an empty parent is logged).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Transform.h"

class TransformSelecter {
public:
    // The child found by the name or path, else by the name in lower case.
    static engine::Transform* FindChild(engine::Transform* parent, const std::string& name);
    // The first child FindChild finds for the names in their order.
    static engine::Transform* FindWithExpand(engine::Transform* parent, const std::vector<std::string>& expandNames);
};
