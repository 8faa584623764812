// Two small value types: an integer point and a side or direction of travel.
#pragma once

#include <cstdint>

struct Point {
    int32_t x = 0;
    int32_t y = 0;

    Point() = default;
    Point(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    // Each coordinate rounded to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4);
    // values beyond the integer range are clamped to it, NaN gives 0.
    Point(float x_, float y_);

    Point Copy() const { return *this; }
    static bool Equals(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }
    bool operator==(const Point& o) const { return Equals(*this, o); }
    // x * 10000 + y, wrapping on overflow.
    int32_t GetHashCode() const;
};

enum class Direction { Left = 0, Right = 1, Up = 2, Down = 3, Null = 4 };
