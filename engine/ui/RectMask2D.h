// A rectangular clip: graphics on its node and below it take pointer hits and show in screen
// captures only inside its rectangle, so a list entry scrolled out of the viewport cannot be pressed
// and is not drawn. Nested masks clip to the intersection. Only active, enabled masks clip. The
// rectangle is read through the camera of the clipped graphic's canvas, as a screen box (masks are
// not rotated).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class Graphic;

class RectMask2D : public Behaviour {
    ENGINE_COMPONENT(RectMask2D, Behaviour)
public:
    RectMask2D() = default;
    RectMask2D(const RectMask2D&) = default;

    // The mask's rectangle on the screen (pixels).
    Rect ScreenRect(const Camera* eventCamera) const;

    // The intersection of the masks over `graphic` on the screen; false when no mask is over it.
    static bool ClipRect(const Graphic& graphic, const Camera* eventCamera, Rect& out);
    // Whether a mask over `graphic` hides the screen point (the pointer hit test asks).
    static bool Clips(const Graphic& graphic, Vector2 screenPoint, const Camera* eventCamera);
};

}  // namespace engine
