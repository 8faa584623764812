// Small helpers the turning controls share.
#pragma once

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace knobs {

// The pointer in screen pixels: the first touch when there is one, else the mouse.
inline engine::Vector3 PointerScreen() {
    if (engine::Input::touchCount() > 0) {
        engine::Vector2 p = engine::Input::GetTouch(0).position;
        return {p.x, p.y, 0};
    }
    return engine::Input::mousePosition();
}

// A direction in the x-y plane long enough to turn towards: a pointer on the pivot has none.
inline bool Turnable(engine::Vector3 xy) { return xy.x * xy.x + xy.y * xy.y > 1e-12f; }

}  // namespace knobs
