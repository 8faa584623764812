/*
 * Links a collider's enabled state to its entry in the physics world, and answers point and bounds
 * questions from a shape built for that one call. Derived colliders supply the geometry through
 * BuildWorldShape.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
uint64_t NextCreationOrder() {
    static uint64_t next = 1;
    // Numbers start at 1 and are not reused; PhysicsWorld sorts and finds colliders and pairs by
    // them.
    return next++;
}
}  // namespace

Collider2D::Collider2D() : creationOrder_(NextCreationOrder()) {}

// A copy is a new collider: same fields, its own creation order, not registered.
Collider2D::Collider2D(const Collider2D& o)
    : Behaviour(o), isTrigger_(o.isTrigger_), offset_(o.offset_), creationOrder_(NextCreationOrder()) {}

Collider2D::~Collider2D() = default;

bool Collider2D::OverlapPoint(Vector2 point) const {
    Shape2D s;
    BuildWorldShape(s);
    return s.ContainsPoint(point);
}

Aabb2D Collider2D::bounds() const {
    Shape2D s;
    BuildWorldShape(s);
    // An empty shape collapses to the offset point, in world space when there is a transform.
    if (s.kind == Shape2D::Kind::Empty) {
        Vector2 c = transform() ? Affine2D::Of(*transform()).Apply(offset_) : offset_;
        return {c, c};
    }
    return s.bounds;
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return gameObject() ? gameObject()->GetComponent<Rigidbody2D>() : nullptr; }

void Collider2D::OnEnable() { PhysicsWorld::Get().Register(this); }

void Collider2D::OnDisable() { PhysicsWorld::Get().Unregister(this); }

}  // namespace engine
