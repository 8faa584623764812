// The pointer as the carrying steps follow it: held while mouse button 0 is down or a finger touches,
// at the main camera's world point under the pointer (the first touch drives the pointer).
#pragma once

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "foundation/ui/CoordinateConversion.h"

namespace carry {

inline bool PointerHeld() { return engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0; }

inline engine::Vector3 PointerWorld() { return CoordinateConversion::Screen2World(engine::Input::mousePosition()); }

}  // namespace carry
