/*
 * Builds world-space circles and polygons and answers point, overlap and cast tests on them. A
 * chain of transforms is folded into an Affine2D, and points mapped through it become a usable
 * shape once FinishPolygon has set `kind` and `bounds`; SetCircle does the same for circles. The
 * tests rely on both fields, so a change to `points` needs another FinishPolygon. Casts check for
 * overlap at the start, then keep the smallest distance found. The ray helpers take a unit
 * direction, which makes their `t` a distance.
 */
#include "engine/physics/Shape2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

namespace {

struct Mat3 {
    float m[3][3];
    Vector3 operator*(Vector3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    // In a product the right-hand matrix acts first: (a * b) * v equals a * (b * v).
    Mat3 operator*(const Mat3& o) const {
        Mat3 r{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
        return r;
    }
};

// Rotation times scale of one transform level.
Mat3 RotationScale(const Transform& t) {
    Quaternion q = t.localRotation();
    Vector3 s = t.localScale();
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // The standard matrix of a unit quaternion; column j is the image of axis j.
    Mat3 r{{{1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy)},
            {2 * (xy + wz), 1 - 2 * (xx + zz), 2 * (yz - wx)},
            {2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy)}}};
    // Scaling columns, not rows, applies the scale along the local axes before the rotation.
    for (int i = 0; i < 3; ++i) {
        r.m[i][0] *= s.x;
        r.m[i][1] *= s.y;
        r.m[i][2] *= s.z;
    }
    return r;
}

// Positive when b lies counter-clockwise of a, zero when they are parallel; its size is twice the
// area of the triangle they span.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Projects p onto the segment and clamps to its ends. For p (3, 4) and the segment (0, 0)-(2, 0),
// t is 6/4, clamped to 1, so the closest point is (2, 0) and the result 17. A zero-length segment
// acts as the point a.
float DistSqPointSegment(Vector2 p, Vector2 a, Vector2 b, Vector2* closest = nullptr) {
    Vector2 e = b - a;
    float len2 = e.SqrMagnitude();
    float t = len2 > 0 ? Mathf::Clamp01(Vector2::Dot(p - a, e) / len2) : 0.0f;
    Vector2 c = a + e * t;
    if (closest) *closest = c;
    return (p - c).SqrMagnitude();
}

// Closed segments a-b and c-d share a point.
bool SegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    // d1 and d2 tell on which side of line a-b the points c and d lie; d3 and d4 do the same for a
    // and b against c-d. Opposite signs in both pairs mean a proper crossing.
    float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    auto onSegment = [](Vector2 p, Vector2 q, Vector2 r) {  // r collinear with p-q: within its box
        return r.x >= std::min(p.x, q.x) && r.x <= std::max(p.x, q.x) && r.y >= std::min(p.y, q.y) &&
               r.y <= std::max(p.y, q.y);
    };
    // A zero means that end lies on the other line, so touching ends and collinear overlaps are
    // settled by the box test.
    if (d1 == 0 && onSegment(a, b, c)) return true;
    if (d2 == 0 && onSegment(a, b, d)) return true;
    if (d3 == 0 && onSegment(c, d, a)) return true;
    if (d4 == 0 && onSegment(c, d, b)) return true;
    return false;
}

// Ray o + t*d (unit d) against the closed segment a-b; the smallest t >= 0.
bool RaySegment(Vector2 o, Vector2 d, Vector2 a, Vector2 b, float& t) {
    // Solves o + t*d = a + u*e by cross products. From (0, 0) along (1, 0) against (2, -1)-(2, 3),
    // denom is 4, t is 8/4 = 2 and u is 1/4.
    Vector2 e = b - a;
    float denom = Cross(d, e);
    Vector2 ao = a - o;
    float scale = std::max(1.0f, e.Magnitude());
    if (std::fabs(denom) <= 1e-9f * scale) {
        if (std::fabs(Cross(ao, d)) > 1e-6f * scale) return false;  // parallel, apart
        // The ray runs along the segment: its ends are projected on the ray, and one behind with
        // one ahead means the start lies on it, giving 0.
        float ta = Vector2::Dot(ao, d), tb = Vector2::Dot(b - o, d);
        if (std::max(ta, tb) < 0) return false;
        t = std::max(0.0f, std::min(ta, tb));
        return true;
    }
    float tt = Cross(ao, e) / denom;
    float u = Cross(ao, d) / denom;
    if (tt < 0 || u < 0 || u > 1) return false;
    t = tt;
    return true;
}

// Ray against a circle; a start inside gives 0.
bool RayCircle(Vector2 o, Vector2 d, Vector2 c, float r, float& t) {
    Vector2 m = o - c;
    float cc = m.SqrMagnitude() - r * r;
    if (cc <= 0) {
        t = 0;
        return true;
    }
    float b = Vector2::Dot(m, d);
    // The start is outside here, so a positive b means the ray is heading away from the centre.
    if (b > 0) return false;
    // With a unit d the hit solves t² + 2bt + cc = 0, and the smaller root is the entry. From (0,
    // 0) along (1, 0) to a circle at (5, 0) with radius 2, b is -5, cc is 21, disc is 4 and t is
    // 3.
    float disc = b * b - cc;
    if (disc < 0) return false;
    t = std::max(0.0f, -b - std::sqrt(disc));
    return true;
}

Vector2 Perp(Vector2 v) { return {-v.y, v.x}; }

}  // namespace

float Affine2D::MaxAxisScale() const { return std::max(ex.Magnitude(), ey.Magnitude()); }

// Walks from the object up to the root, putting each parent's rotation and scale on the left of
// the matrix gathered so far. A local x of 1 under a parent at x 3 with scale 2 ends at 1 * 2 + 3
// = 5.
Affine2D Affine2D::Of(const Transform& t) {
    // Most 2D objects are not rotated: those levels only scale and shift.
    auto unrotated = [](const Quaternion& q) { return q.x == 0 && q.y == 0 && q.z == 0; };
    Mat3 a;
    bool diagonal = unrotated(t.localRotation());
    Vector3 s = t.localScale();
    if (diagonal)
        a = Mat3{{{s.x, 0, 0}, {0, s.y, 0}, {0, 0, s.z}}};
    else
        a = RotationScale(t);
    Vector3 tr = t.localPosition();
    for (const Transform* p = t.parent(); p; p = p->parent()) {
        Vector3 ps = p->localScale();
        if (unrotated(p->localRotation())) {
            // Scaling the rows equals multiplying by a diagonal matrix from the left, so this
            // branch gives what the general one would without rotation.
            for (int j = 0; j < 3; ++j) {
                a.m[0][j] *= ps.x;
                a.m[1][j] *= ps.y;
                a.m[2][j] *= ps.z;
            }
            tr = Vector3::Scale(tr, ps) + p->localPosition();
        } else {
            Mat3 b = RotationScale(*p);
            a = b * a;
            tr = b * tr + p->localPosition();
        }
    }
    // Local points have z 0, so the third column is not needed; dropping the z row projects the
    // result onto the x-y plane.
    Affine2D out;
    out.origin = {tr.x, tr.y};
    out.ex = {a.m[0][0], a.m[1][0]};
    out.ey = {a.m[0][1], a.m[1][1]};
    return out;
}

void Shape2D::SetCircle(Vector2 c, float r) {
    points.clear();
    // Written as a negation so that a NaN radius also gives an empty shape.
    if (!(r > 0)) {
        kind = Kind::Empty;
        return;
    }
    kind = Kind::Circle;
    center = c;
    radius = r;
    bounds = {{c.x - r, c.y - r}, {c.x + r, c.y + r}};
}

void Shape2D::FinishPolygon() {
    // Set first so that each early return leaves the shape empty; `bounds` then keeps its former
    // value and must not be read.
    kind = Kind::Empty;
    if (points.size() < 3) return;
    Aabb2D b{points[0], points[0]};
    float area2 = 0;
    // Starting from the last point brings the closing edge into the sum, which ends as twice the
    // signed area.
    Vector2 prev = points.back();
    for (Vector2 p : points) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
        area2 += Cross(prev, p);
        prev = p;
    }
    float extentSq = (b.max - b.min).SqrMagnitude();
    // The area is measured against the squared extent, so the flatness limit does not depend on
    // the outline's size. The negated comparisons also turn NaN into an empty shape.
    if (!(extentSq > 0) || !(std::fabs(area2) > 1e-10f * extentSq)) return;
    kind = Kind::Polygon;
    bounds = b;
}

bool Shape2D::ContainsPoint(Vector2 p) const {
    switch (kind) {
        case Kind::Empty: return false;
        case Kind::Circle: return (p - center).SqrMagnitude() <= radius * radius;
        case Kind::Polygon: break;
    }
    // The tolerance grows with the coordinates because float steps do: bounds reaching 1000 give
    // 0.001, and anything within 1 gives 0.000001.
    float extent = std::max({1.0f, std::fabs(bounds.min.x), std::fabs(bounds.min.y), std::fabs(bounds.max.x),
                             std::fabs(bounds.max.y)});
    float eps = 1e-6f * extent;
    if (p.x < bounds.min.x - eps || p.x > bounds.max.x + eps || p.y < bounds.min.y - eps || p.y > bounds.max.y + eps)
        return false;
    bool inside = false;
    size_t n = points.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vector2 a = points[i], b = points[j];
        // Counts edges crossed by a ray towards +x; an odd count is inside, for either winding and
        // for concave outlines. The one-sided comparison counts a vertex shared by a rising pair
        // of edges once and skips horizontal edges, which would divide by zero below.
        if ((a.y > p.y) != (b.y > p.y)) {
            float x = a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x);
            if (p.x < x) inside = !inside;
        }
    }
    if (inside) return true;
    // The outline itself counts as inside.
    for (size_t i = 0, j = n - 1; i < n; j = i++)
        if (DistSqPointSegment(p, points[i], points[j]) <= eps * eps) return true;
    return false;
}

bool Shape2D::OverlapsCircle(Vector2 c, float r) const {
    switch (kind) {
        case Kind::Empty: return false;
        case Kind::Circle: {
            float s = radius + r;
            return (c - center).SqrMagnitude() <= s * s;
        }
        case Kind::Polygon: break;
    }
    if (c.x < bounds.min.x - r || c.x > bounds.max.x + r || c.y < bounds.min.y - r || c.y > bounds.max.y + r)
        return false;
    // Catches a small circle deep inside the polygon, where no edge is within r.
    if (ContainsPoint(c)) return true;
    size_t n = points.size();
    for (size_t i = 0; i < n; ++i)
        if (DistSqPointSegment(c, points[i], points[(i + 1) % n]) <= r * r) return true;
    return false;
}

bool Shape2D::Overlaps(const Shape2D& o) const {
    if (kind == Kind::Empty || o.kind == Kind::Empty) return false;
    // Must follow the check for empty shapes, whose bounds are not kept up to date.
    if (!bounds.Overlaps(o.bounds)) return false;
    if (kind == Kind::Circle) return o.OverlapsCircle(center, radius);
    if (o.kind == Kind::Circle) return OverlapsCircle(o.center, o.radius);
    size_t n = points.size(), m = o.points.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = points[i], b = points[(i + 1) % n];
        for (size_t j = 0; j < m; ++j)
            if (SegmentsIntersect(a, b, o.points[j], o.points[(j + 1) % m])) return true;
    }
    // No outlines cross: one lies wholly inside the other, or they are apart.
    return o.ContainsPoint(points[0]) || ContainsPoint(o.points[0]);
}

Vector2 Shape2D::ClosestPoint(Vector2 p) const {
    switch (kind) {
        case Kind::Empty: return p;
        case Kind::Circle: {
            Vector2 d = p - center;
            float m = d.Magnitude();
            return m <= radius || m == 0 ? p : center + d * (radius / m);
        }
        case Kind::Polygon: break;
    }
    if (ContainsPoint(p)) return p;
    Vector2 best = points[0];
    float bestD = Mathf::Infinity;
    size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 c;
        float d = DistSqPointSegment(p, points[i], points[(i + 1) % n], &c);
        if (d < bestD) {
            bestD = d;
            best = c;
        }
    }
    return best;
}

bool RayCastShape(const Shape2D& s, Vector2 origin, Vector2 dir, float maxDistance, CastHit2D& hit) {
    if (s.kind == Shape2D::Kind::Empty) return false;
    if (s.ContainsPoint(origin)) {
        // No surface is crossed when the ray starts inside, so the normal is simply the reverse of
        // the direction.
        hit = {0, origin, -dir};
        return true;
    }
    float best = Mathf::Infinity;
    Vector2 normal;
    if (s.kind == Shape2D::Kind::Circle) {
        float t;
        if (!RayCircle(origin, dir, s.center, s.radius, t)) return false;
        best = t;
        normal = (origin + dir * t - s.center).Normalized();
    } else {
        size_t n = s.points.size();
        for (size_t i = 0; i < n; ++i) {
            Vector2 a = s.points[i], b = s.points[(i + 1) % n];
            float t;
            if (RaySegment(origin, dir, a, b, t) && t < best) {
                best = t;
                normal = Perp(b - a).Normalized();
                // Either winding is allowed, so the perpendicular may point along the ray and is
                // turned to face it.
                if (Vector2::Dot(normal, dir) > 0) normal = -normal;
            }
        }
    }
    // The infinity check is needed when maxDistance is itself infinite, since a miss would pass
    // the comparison.
    if (std::isinf(best) || !(best <= maxDistance)) return false;
    hit = {best, origin + dir * best, normal};
    return true;
}

bool CircleCastShape(const Shape2D& s, Vector2 origin, float r, Vector2 dir, float maxDistance, CastHit2D& hit) {
    if (s.kind == Shape2D::Kind::Empty) return false;
    if (s.OverlapsCircle(origin, r)) {
        hit = {0, s.ClosestPoint(origin), -dir};
        return true;
    }
    float best = Mathf::Infinity;
    Vector2 contact;
    auto consider = [&](float t, Vector2 c) {
        if (t < best) {
            best = t;
            contact = c;
        }
    };
    if (s.kind == Shape2D::Kind::Circle) {
        float t;
        // A moving circle meets a fixed one when its centre meets that circle grown by r; the
        // contact is then placed back on the real radius.
        if (!RayCircle(origin, dir, s.center, s.radius + r, t)) return false;
        Vector2 centroid = origin + dir * t;
        consider(t, s.center + (centroid - s.center).Normalized() * s.radius);
    } else {
        size_t n = s.points.size();
        for (size_t i = 0; i < n; ++i) {
            Vector2 a = s.points[i], b = s.points[(i + 1) % n];
            float t;
            // The centre is cast against the outline grown by r: a circle at each vertex and two
            // shifted copies of each edge. Vertex b is left to the next edge, where it is a.
            if (RayCircle(origin, dir, a, r, t)) consider(t, a);
            Vector2 off = Perp(b - a).Normalized() * r;
            for (Vector2 o : {off, -off}) {
                // Falling from (2, 5) with r 1 onto the edge (0, 0)-(4, 0), the centre meets the
                // copy at y 1 after 4, and the contact is (2, 0).
                if (RaySegment(origin, dir, a + o, b + o, t)) {
                    Vector2 centroid = origin + dir * t;
                    Vector2 c;
                    DistSqPointSegment(centroid, a, b, &c);
                    consider(t, c);
                }
            }
        }
    }
    if (std::isinf(best) || !(best <= maxDistance)) return false;
    Vector2 centroid = origin + dir * best;
    hit = {best, contact, (centroid - contact).Normalized()};
    return true;
}

}  // namespace engine
