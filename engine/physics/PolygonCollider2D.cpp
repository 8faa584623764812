/*
 * Makes the world-space outline of a polygon collider from its local points; the offset is added
 * before the transform is applied, so it rotates and scales with them.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Transform.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D() : points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

void PolygonCollider2D::BuildWorldShape(Shape2D& out) const {
    Affine2D m = Affine2D::Of(*transform());
    Vector2 o = offset();
    out.points.resize(points_.size());
    for (size_t i = 0; i < points_.size(); ++i) out.points[i] = m.Apply(points_[i] + o);
    out.FinishPolygon();
}

}  // namespace engine
