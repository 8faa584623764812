/*
 * Maps the centre through the full transform but scales the radius by one factor.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/core/Transform.h"

namespace engine {

void CircleCollider2D::BuildWorldShape(Shape2D& out) const {
    Affine2D m = Affine2D::Of(*transform());
    out.SetCircle(m.Apply(offset()), radius_ * m.MaxAxisScale());
}

bool CircleCollider2D::OverlapPoint(Vector2 point) const {
    Affine2D m = Affine2D::Of(*transform());
    float r = radius_ * m.MaxAxisScale();
    // A negative radius would pass the squared comparison, hence the sign test first.
    return r > 0 && (point - m.Apply(offset())).SqrMagnitude() <= r * r;
}

}  // namespace engine
