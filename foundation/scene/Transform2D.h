// Turning in the plane: a node's x axis pointed at a target by a rotation about z.
#pragma once

#include "engine/core/Transform.h"

class Transform2D {
public:
    // World rotation (0, 0, a): a is the angle between the x axis and the direction to the target
    // in the x-y plane, 0 to 180 when the target is level or higher, 360 minus it when lower (right
    // 0, above 90, left 180, below 270). A target on the node's own point leaves the rotation as it
    // is; an empty node or target is logged and skipped.
    static void LookAt(engine::Transform* tran, engine::Transform* lookAtTarget);
};
