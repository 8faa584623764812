// Base of the 2D colliders. A collider takes part in queries and trigger pairs while it is active
// and enabled (its object active in the hierarchy and its enabled flag set). Its world shape is made
// fresh from its object's transform at each use, so an object moved by code is seen where it is.
#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Shape2D.h"

namespace engine {

class Rigidbody2D;

class Collider2D : public Behaviour {
    ENGINE_COMPONENT(Collider2D, Behaviour)
public:
    Collider2D();
    Collider2D(const Collider2D& o);
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool v) { isTrigger_ = v; }
    // Shift of the shape in the object's local space.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 v) { offset_ = v; }

    // Whether the world point lies in the shape (the outline counts). Works also while disabled.
    virtual bool OverlapPoint(Vector2 point) const;
    // World axis-aligned bounds of the shape (zero size for an empty shape).
    Aabb2D bounds() const;
    // The Rigidbody2D on this object, if any.
    Rigidbody2D* attachedRigidbody() const;

    // Creation order: queries that return several colliders at one distance list them by it.
    uint64_t creationOrder() const { return creationOrder_; }

    // Fills `out` with the world shape (the world keeps reusable shapes to avoid allocations).
    virtual void BuildWorldShape(Shape2D& out) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isTrigger_ = false;
    Vector2 offset_;
    uint64_t creationOrder_;
};

}  // namespace engine
