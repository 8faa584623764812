/*
 * Places a box in the world through its object's 2D affine transform. Building a shape maps the
 * four corners outward, while the point test goes the other way and maps the world point into
 * local space, so rotation and skew need no extra handling.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void BoxCollider2D::BuildWorldShape(Shape2D& out) const {
    Affine2D m = Affine2D::Of(*transform());
    Vector2 h = size_ * 0.5f;
    Vector2 o = offset();
    out.points.resize(4);
    out.points[0] = m.Apply({o.x - h.x, o.y - h.y});
    out.points[1] = m.Apply({o.x + h.x, o.y - h.y});
    out.points[2] = m.Apply({o.x + h.x, o.y + h.y});
    out.points[3] = m.Apply({o.x - h.x, o.y + h.y});
    out.FinishPolygon();
}

// The point taken into the box's local space. Matches the shape test: the outline counts, a box
// with no area contains nothing.
bool BoxCollider2D::OverlapPoint(Vector2 point) const {
    Affine2D m = Affine2D::Of(*transform());
    float det = m.ex.x * m.ey.y - m.ex.y * m.ey.x;
    Vector2 h = size_ * 0.5f;
    float area = std::fabs(det * size_.x * size_.y);
    float extentSq = ((m.ex * size_.x).SqrMagnitude() + (m.ey * size_.y).SqrMagnitude()) * 2;
    // The area is judged against the box's own extent, so tiny boxes still count; a 1x1 box at
    // scale 1 compares 1 with 2e-10. Passing also means det is not zero for the division below.
    if (!(extentSq > 0) || !(area > 0.5e-10f * extentSq)) return false;
    Vector2 d = point - m.origin;
    Vector2 local{(d.x * m.ey.y - d.y * m.ey.x) / det, (m.ex.x * d.y - m.ex.y * d.x) / det};
    Vector2 q = local - offset();
    float eps = 1e-5f * std::max(std::fabs(h.x), std::fabs(h.y));
    return std::fabs(q.x) <= std::fabs(h.x) + eps && std::fabs(q.y) <= std::fabs(h.y) + eps;
}

}  // namespace engine
