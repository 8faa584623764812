/*
 * Finds the screen area left to a graphic by walking up its ancestors and intersecting the screen
 * box of each active mask. Clips then tests a point against that area.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Rect RectMask2D::ScreenRect(const Camera* eventCamera) const {
    const auto* rt = dynamic_cast<const RectTransform*>(transform());
    if (!rt) return {};
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    float minX = Mathf::MaxValue, minY = Mathf::MaxValue, maxX = Mathf::MinValue, maxY = Mathf::MinValue;
    // Taking the extremes of all four corners makes the result independent of their order on the
    // screen.
    for (const Vector3& c : corners) {
        const Vector2 s = RectTransformUtility::WorldToScreenPoint(eventCamera, c);
        minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
        minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool RectMask2D::ClipRect(const Graphic& graphic, const Camera* eventCamera, Rect& out) {
    bool any = false;
    // The walk starts at the graphic's own node, so a mask beside it clips it too.
    for (const Transform* t = graphic.transform(); t; t = t->parent()) {
        const auto* mask = t->gameObject()->GetComponent<RectMask2D>();
        if (!mask || !mask->isActiveAndEnabled()) continue;
        const Rect r = mask->ScreenRect(eventCamera);
        if (!any) {
            out = r;
            any = true;
            continue;
        }
        const float x0 = std::max(out.xMin(), r.xMin()), y0 = std::max(out.yMin(), r.yMin());
        const float x1 = std::min(out.xMax(), r.xMax()), y1 = std::min(out.yMax(), r.yMax());
        // Masks that don't overlap give a size of 0, not a negative one: edges 100 and 80 become
        // width 0, and further masks cannot widen it again.
        out = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    return any;
}

bool RectMask2D::Clips(const Graphic& graphic, Vector2 screenPoint, const Camera* eventCamera) {
    Rect clip;
    if (!ClipRect(graphic, eventCamera, clip)) return false;
    // The right and top edges are exclusive, so an empty area hides every point.
    return !(screenPoint.x >= clip.xMin() && screenPoint.x < clip.xMax() && screenPoint.y >= clip.yMin() &&
             screenPoint.y < clip.yMax());
}

}  // namespace engine
