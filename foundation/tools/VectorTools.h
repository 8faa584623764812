// Vector helpers and the nearest collider-carrying node.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

struct VectorTools {
    static engine::Vector3 GetV3(engine::Vector2 v) { return {v.x, v.y, 0}; }
    // Among the entries whose object carries a 2D collider, the one nearest to the node in world
    // space (the earlier one on a tie); nullptr when none qualifies.
    static engine::Transform* GetClosestTran(engine::Transform* node, const std::vector<engine::Transform*>& nodes);
};
