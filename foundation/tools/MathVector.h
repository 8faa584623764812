// Point-to-segment distances and projections on lines, in single precision.
#pragma once

#include "engine/core/Math.h"
#include "foundation/tools/Point.h"

struct MathVector2 {
    // Distance between (x1, y1) and (x2, y2).
    static float lineSpace(float x1, float y1, float x2, float y2);
    // Distance from (x0, y0) to the segment (x1, y1)-(x2, y2).
    static float pointToLine(float x1, float y1, float x2, float y2, float x0, float y0);
    static float PointToLineDistanceSegment(engine::Vector2 point, engine::Vector2 start, engine::Vector2 end);
    static float PointToLineDistanceSegment(Point point, Point start, Point end);
};

struct MathVector3 {
    // Distance from the point to the segment in the x-y plane (z ignored).
    static float PointToLineDistanceSegment(engine::Vector3 point, engine::Vector3 start, engine::Vector3 end);
    // Foot of the perpendicular from the point on the infinite line through a and b (a when a == b).
    static engine::Vector3 ProjectionOnStraightLine(engine::Vector3 point, engine::Vector3 a, engine::Vector3 b);
    // The point of the segment a-b nearest to the point's projection.
    static engine::Vector3 ProjectionOnLineSegment(engine::Vector3 point, engine::Vector3 a, engine::Vector3 b);
};
