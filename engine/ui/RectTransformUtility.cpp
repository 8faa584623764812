/*
 * Chains the conversions: screen point to world point on the rectangle's plane, then to local
 * space, then to a containment test. A failure at the first step passes through the others as
 * false, with the output set to zero.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector3& worldPoint) {
    worldPoint = {};
    if (!rect) return false;
    Vector3 origin{screenPoint.x, screenPoint.y, 0};
    Vector3 dir{0, 0, 1};
    if (cam) {
        origin = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
        dir = cam->transform()->forward();
    }
    Vector3 normal = rect->rotation() * Vector3::forward();
    float denom = Vector3::Dot(dir, normal);
    // A ray almost parallel to the plane would divide by nearly 0 below.
    if (std::fabs(denom) < 1e-6f) return false;
    // Distance along the ray to the plane: an overlay rectangle facing +z at z = 5 gives 5. A
    // negative distance is accepted, so a plane behind the origin is hit as well.
    float t = Vector3::Dot(rect->position() - origin, normal) / denom;
    worldPoint = origin + dir * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector2& localPoint) {
    localPoint = {};
    Vector3 w;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, w)) return false;
    Vector3 l = rect->InverseTransformPoint(w);
    // The point lies in the rectangle's plane, so dropping z loses nothing but rounding error.
    localPoint = {l.x, l.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* cam) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) return false;
    return rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vector3 worldPoint) {
    if (!cam) return {worldPoint.x, worldPoint.y};
    Vector3 s = cam->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

}  // namespace engine
