// Conversions between screen points and rectangles. `cam` is the camera the rectangle's canvas is
// seen through (Canvas::eventCamera(); nullptr for an overlay canvas, whose world units are screen
// pixels). A screen point becomes a ray (overlay: along +z through (x, y); camera: from the camera's
// screen point along its forward axis) that is cut with the rectangle's plane.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

struct RectTransformUtility {
    // False when the ray runs parallel to the rectangle's plane.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                                   Vector3& worldPoint);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                                   Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* cam = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* cam, Vector3 worldPoint);
};

}  // namespace engine
