/*
 * Takes both positions, keeps only their x and y, and writes the direction between them back as
 * the first node's z angle.
 */
#include "foundation/scene/Transform2D.h"

#include <cmath>

#include "engine/core/Log.h"

void Transform2D::LookAt(engine::Transform* tran, engine::Transform* lookAtTarget) {
    if (!tran || !lookAtTarget) {
        engine::Log::Warning("Transform2D.LookAt: the node or its target is empty");
        return;
    }
    const engine::Vector3 from = tran->position();
    const engine::Vector3 to = lookAtTarget->position();
    const engine::Vector2 d{to.x - from.x, to.y - from.y};
    if (d.Magnitude() == 0) return;  // no direction: the rotation stays
    const float a = engine::Vector2::Angle(d.Normalized(), engine::Vector2::right());
    // Angle is unsigned, so the heights pick the side: straight down gives 90, and 360 - 90 = 270.
    tran->SetEulerAngles({0, 0, from.y > to.y ? 360 - a : a});
}
