// A polygon collider: one closed outline of points in the object's local units, shifted by
// `offset`. The outline may be concave; it must not cross itself. A new collider is the unit
// square around its origin; fewer than three points (or no area) make an empty shape.
#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
    ENGINE_COMPONENT(PolygonCollider2D, Collider2D)
public:
    PolygonCollider2D();
    PolygonCollider2D(const PolygonCollider2D&) = default;

    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points) { points_ = std::move(points); }

    void BuildWorldShape(Shape2D& out) const override;

private:
    std::vector<Vector2> points_;
};

}  // namespace engine
