// A rectangle collider: `size` in the object's local units, centred on `offset`.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
    ENGINE_COMPONENT(BoxCollider2D, Collider2D)
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D&) = default;

    Vector2 size() const { return size_; }
    void SetSize(Vector2 v) { size_ = v; }

    void BuildWorldShape(Shape2D& out) const override;
    bool OverlapPoint(Vector2 point) const override;  // without building the shape

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
