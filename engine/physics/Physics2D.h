// The 2D physics queries, the gravity setting and the layer masks they use.
//
// Queries see the colliders that are active and enabled, on the layers of the mask, triggers
// included, each where its object is at the moment of the call. Results at one distance come in
// the colliders' creation order (the order their components were made); "All" queries sort by
// distance first. A cast of length zero (start == end, distance 0 or a zero direction) is a point
// or circle overlap: it returns every collider containing the point (or touching the circle) in
// creation order, each at distance 0. A cast that starts inside a collider hits it at distance 0.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"

namespace engine {

struct RaycastHit2D {
    Ref<Collider2D> collider;  // empty when nothing was hit
    Vector2 point;             // contact point (the start point for a hit at distance 0)
    Vector2 normal;            // surface normal against the cast (minus the direction at distance 0)
    Vector2 centroid;          // where the cast shape was at the hit (the ray's point for rays)
    float distance = 0;        // along the cast
    float fraction = 0;        // distance / cast length (0 for an unlimited cast)
    explicit operator bool() const { return static_cast<bool>(collider); }
};

struct Physics2D {
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    // Every layer but "Ignore Raycast": what a query without a mask sees.
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    // Gravity of dynamic bodies, world units per second squared; (0, -9.81) in a new engine.
    static Vector2 gravity();
    static void SetGravity(Vector2 g);

    // First hit on the segment from start to end; LinecastAll returns every hit.
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end, int layerMask = DefaultRaycastLayers);
    // `direction` need not be unit length; `distance` may be infinite.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                                int layerMask = DefaultRaycastLayers);
    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance = Mathf::Infinity,
                                   int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance = Mathf::Infinity,
                                                   int layerMask = DefaultRaycastLayers);

    // The first collider (in creation order) containing the point, or every one. The pointers are
    // valid for the current call.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
};

}  // namespace engine
