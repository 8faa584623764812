// The player's pointer as the drag components read it: the first touch while the screen is touched,
// else the mouse.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace pointer {

// The screen position of the first touch (z 0), else the mouse's.
engine::Vector3 ScreenPosition();
// Whether a touch is down or the left mouse button is held.
bool Held();
// Puts the node under the pointer: its world position on the main camera's plane, then local z 0.
void PlaceUnder(engine::Transform* node);

}  // namespace pointer
