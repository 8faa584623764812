// The engine's seedable random source.
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

float Random::Range(float min, float max) {
    uint32_t r = Engine::Get().rng()();
    // Dividing in double by the largest 32-bit value makes t exactly 1 for the highest draw, so
    // max can be reached.
    float t = static_cast<float>(static_cast<double>(r) / 4294967295.0);
    return min + (max - min) * t;
}

int Random::Range(int min, int max) {
    // Returns without a draw, so the seeded sequence doesn't advance.
    if (max <= min) return min;
    // Widened to 64 bits because max - min can overflow int.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(static_cast<int64_t>(min) + Engine::Get().rng()() % span);
}

float Random::value() { return Range(0.0f, 1.0f); }

Quaternion Random::rotationUniform() {
    const float u1 = value(), u2 = value() * 2 * Mathf::PI, u3 = value() * 2 * Mathf::PI;
    const float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)).Normalized();
}

}  // namespace engine
