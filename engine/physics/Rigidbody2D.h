// A 2D rigid body that moves its object by its velocity each frame, in the Physics phase, with
// scaled time: a dynamic body also gains gravity × gravityScale; a kinematic body keeps its
// velocity; a static body never moves. There is no collision response: bodies pass through
// colliders and each other (trigger enter and exit are still raised for what they cross).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
    ENGINE_COMPONENT(Rigidbody2D, Component)
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D&) = default;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float s) { gravityScale_ = s; }
    RigidbodyType2D bodyType() const { return bodyType_; }
    // A static body also loses its velocity.
    void SetBodyType(RigidbodyType2D t);
    // A body that is not simulated does not move.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool v) { simulated_ = v; }

    // World position of the object in the x-y plane; setting it moves the object (z kept).
    Vector2 position() const;
    void SetPosition(Vector2 p);

    // One integration step (called by the physics world).
    void Integrate(float dt, Vector2 gravity);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 velocity_;
    float gravityScale_ = 1;
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
};

}  // namespace engine
