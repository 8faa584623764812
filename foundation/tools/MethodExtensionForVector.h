// Conversions between 2D and 3D vectors.
#pragma once

#include "engine/core/Math.h"

struct MethodExtensionForVector {
    static engine::Vector3 ToV3(engine::Vector2 v) { return {v.x, v.y, 0}; }
    static engine::Vector2 ToV2(engine::Vector3 v) { return {v.x, v.y}; }
};
