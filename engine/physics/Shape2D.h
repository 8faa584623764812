// World-space 2D shapes of colliders and the exact tests the queries and trigger pairs use.
//
// A shape is a circle or a polygon (boxes are 4-point polygons); polygons may be concave and are
// taken as closed sets: a point on the outline is inside. A shape with no area (a circle of radius
// 0, a polygon scaled flat) is empty and is never hit.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Transform;

// The affine map from an object's local space to world space, restricted to the x-y plane.
struct Affine2D {
    Vector2 origin;
    Vector2 ex{1, 0};  // image of the local x axis
    Vector2 ey{0, 1};  // image of the local y axis

    Vector2 Apply(Vector2 p) const { return origin + ex * p.x + ey * p.y; }
    // The larger of the two axis lengths: how far a local radius reaches in world space.
    float MaxAxisScale() const;
    // The exact map of `t` (rotations, non-uniform scales and parents included).
    static Affine2D Of(const Transform& t);
};

struct Aabb2D {
    Vector2 min, max;
    bool Overlaps(const Aabb2D& o) const {
        return o.min.x <= max.x && o.max.x >= min.x && o.min.y <= max.y && o.max.y >= min.y;
    }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

struct Shape2D {
    enum class Kind { Empty, Circle, Polygon };
    Kind kind = Kind::Empty;
    Vector2 center;              // circle
    float radius = 0;            // circle
    std::vector<Vector2> points; // polygon outline, either winding
    Aabb2D bounds;

    void SetCircle(Vector2 c, float r);
    // Takes the outline from `points` (already filled); empties the shape when it has no area.
    void FinishPolygon();

    bool ContainsPoint(Vector2 p) const;
    bool OverlapsCircle(Vector2 c, float r) const;
    bool Overlaps(const Shape2D& other) const;
    // The point of the shape nearest to `p` (`p` itself when inside).
    Vector2 ClosestPoint(Vector2 p) const;
};

struct CastHit2D {
    float distance = 0;  // along the cast direction
    Vector2 point;       // contact point
    Vector2 normal;      // surface normal at the contact, against the cast
};

// Ray from `origin` along the unit `dir`, up to `maxDistance`. A ray starting inside hits at 0.
bool RayCastShape(const Shape2D& s, Vector2 origin, Vector2 dir, float maxDistance, CastHit2D& hit);
// A circle of radius `r` moved from `origin` along the unit `dir`, up to `maxDistance`. A circle that
// overlaps the shape at the start hits at 0.
bool CircleCastShape(const Shape2D& s, Vector2 origin, float r, Vector2 dir, float maxDistance, CastHit2D& hit);

}  // namespace engine
