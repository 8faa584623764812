#include "foundation/tools/Point.h"

#include <cmath>
#include <limits>

namespace {
int32_t RoundHalfEven(float v) {
    if (std::isnan(v)) return 0;
    // Both bounds are exact in double, so the comparisons clamp before any out-of-range cast.
    double r = std::nearbyint(static_cast<double>(v));
    if (r <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (r >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(r);
}
}  // namespace

Point::Point(float x_, float y_) : x(RoundHalfEven(x_)), y(RoundHalfEven(y_)) {}

int32_t Point::GetHashCode() const {
    uint32_t h = static_cast<uint32_t>(x) * 10000u + static_cast<uint32_t>(y);
    return static_cast<int32_t>(h);
}
