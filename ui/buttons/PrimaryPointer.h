// The primary pointer: mouse button 0 or a touch (the first touch drives mouse button 0 too).
#pragma once

#include "engine/input/Input.h"

namespace buttons {

inline bool PrimaryPointerHeld() { return engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0; }

}  // namespace buttons
