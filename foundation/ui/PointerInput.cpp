/*
 * Merges touch and mouse into one pointer, with touch taking precedence for the position, and
 * moves nodes to it through CoordinateConversion.
 */
#include "foundation/ui/PointerInput.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "foundation/ui/CoordinateConversion.h"

namespace pointer {

engine::Vector3 ScreenPosition() {
    if (engine::Input::touchCount() > 0) {
        const engine::Vector2 p = engine::Input::GetTouch(0).position;
        return {p.x, p.y, 0};
    }
    return engine::Input::mousePosition();
}

bool Held() { return engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0; }

void PlaceUnder(engine::Transform* node) {
    // World position first, local z second: this call also writes the camera plane's depth, which
    // the lines below replace with the parent's own plane.
    node->SetPosition(CoordinateConversion::Screen2World(ScreenPosition()));
    engine::Vector3 local = node->localPosition();
    local.z = 0;
    node->SetLocalPosition(local);
}

}  // namespace pointer
