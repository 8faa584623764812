// A circle collider: `radius` in the object's local units around `offset`. In world space the
// radius grows with the larger of the object's x and y scales; the shape stays a circle.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
    ENGINE_COMPONENT(CircleCollider2D, Collider2D)
public:
    CircleCollider2D() = default;
    CircleCollider2D(const CircleCollider2D&) = default;

    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }

    void BuildWorldShape(Shape2D& out) const override;
    bool OverlapPoint(Vector2 point) const override;  // without building the shape

private:
    float radius_ = 0.5f;
};

}  // namespace engine
