/*
 * Measures point-to-segment distances from side lengths alone and finds projections with dot
 * products. The distance overloads all unpack their arguments into pointToLine, which gets its
 * three lengths from lineSpace. ProjectionOnLineSegment starts from ProjectionOnStraightLine and
 * falls back to an end when the foot lies outside the segment.
 */
#include "foundation/tools/MathVector.h"

#include <cmath>

float MathVector2::lineSpace(float x1, float y1, float x2, float y2) {
    float dx = x1 - x2, dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

float MathVector2::pointToLine(float x1, float y1, float x2, float y2, float x0, float y0) {
    const double eps = 0.000001;
    float a = lineSpace(x1, y1, x2, y2);
    float b = lineSpace(x1, y1, x0, y0);
    float c = lineSpace(x2, y2, x0, y0);
    if (static_cast<double>(b) <= eps || static_cast<double>(c) <= eps) return 0;  // on an end
    // A segment of almost no length counts as a single point; leaving here also keeps the last
    // division by a away from zero.
    if (static_cast<double>(a) <= eps) return b;
    if (c * c >= a * a + b * b) return b;  // the first end is nearest
    if (b * b >= a * a + c * c) return c;  // the second end is nearest
    // Heron's formula; rounding may leave the product a hair below zero for a point on the segment.
    double p = (static_cast<double>(a) + b + c) * 0.5;
    // Twice the area over the base is the height: a = 5, b = 3, c = 4 give p = 6, q = 36, area 6
    // and distance 2.4.
    double q = p * (p - a) * (p - b) * (p - c);
    double area = q > 0 ? std::sqrt(q) : 0.0;
    return static_cast<float>(2.0 * area / a);
}

float MathVector2::PointToLineDistanceSegment(engine::Vector2 point, engine::Vector2 start, engine::Vector2 end) {
    return pointToLine(start.x, start.y, end.x, end.y, point.x, point.y);
}

float MathVector2::PointToLineDistanceSegment(Point point, Point start, Point end) {
    return pointToLine(static_cast<float>(start.x), static_cast<float>(start.y), static_cast<float>(end.x),
                       static_cast<float>(end.y), static_cast<float>(point.x), static_cast<float>(point.y));
}

float MathVector3::PointToLineDistanceSegment(engine::Vector3 point, engine::Vector3 start, engine::Vector3 end) {
    return MathVector2::pointToLine(start.x, start.y, end.x, end.y, point.x, point.y);
}

engine::Vector3 MathVector3::ProjectionOnStraightLine(engine::Vector3 point, engine::Vector3 a, engine::Vector3 b) {
    engine::Vector3 dir = b - a;
    float len2 = engine::Vector3::Dot(dir, dir);
    if (len2 < engine::Mathf::Epsilon) return a;
    return a + dir * (engine::Vector3::Dot(point - a, dir) / len2);
}

engine::Vector3 MathVector3::ProjectionOnLineSegment(engine::Vector3 point, engine::Vector3 a, engine::Vector3 b) {
    engine::Vector3 q = ProjectionOnStraightLine(point, a, b);
    float len = (a - b).Magnitude();
    float toA = (q - a).Magnitude();
    float toB = (q - b).Magnitude();
    // For a = (0,0,0), b = (4,0,0) and point (6,3,0) the foot is (6,0,0): toA = 6 is not below 4,
    // so the nearer end b is returned.
    if (toA < len && toB < len) return q;
    return toA <= toB ? a : b;
}
