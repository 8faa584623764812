/*
 * Moves an object by writing to its Transform, where the position lives; the body keeps just
 * velocity and settings. It is registered with the PhysicsWorld while enabled.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody2D::SetBodyType(RigidbodyType2D t) {
    bodyType_ = t;
    if (t == RigidbodyType2D::Static) velocity_ = {};
}

Vector2 Rigidbody2D::position() const { return transform()->position(); }

void Rigidbody2D::SetPosition(Vector2 p) {
    Vector3 w = transform()->position();
    transform()->SetPosition({p.x, p.y, w.z});
}

// A dynamic body at rest with gravity (0, -10), scale 1 and dt 0.5 gets velocity (0, -5) and moves
// by -2.5 in y in this same step.
void Rigidbody2D::Integrate(float dt, Vector2 gravity) {
    if (!simulated_ || bodyType_ == RigidbodyType2D::Static) return;
    // Semi-implicit Euler: the velocity first, then the position with the new velocity.
    if (bodyType_ == RigidbodyType2D::Dynamic) velocity_ += gravity * (gravityScale_ * dt);
    if (velocity_.x == 0 && velocity_.y == 0) return;
    Vector3 w = transform()->position();
    transform()->SetPosition({w.x + velocity_.x * dt, w.y + velocity_.y * dt, w.z});
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Get().Register(this); }

void Rigidbody2D::OnDisable() { PhysicsWorld::Get().Unregister(this); }

}  // namespace engine
