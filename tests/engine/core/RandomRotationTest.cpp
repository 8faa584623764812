/*
 * Draws 20000 seeded random quaternions and checks their unit length, the even spread of their
 * components, and that the same seed repeats the first draw.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

namespace {

TEST(RandomRotation, UnitQuaternionsSpreadEvenlyAndRepeatWithTheSeed) {
    TestEngine t;
    Random::InitState(7);
    const int n = 20000;
    double sq[4] = {0, 0, 0, 0};
    double wSum = 0;
    Quaternion first;
    for (int i = 0; i < n; ++i) {
        Quaternion q = Random::rotationUniform();
        if (i == 0) first = q;
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        sq[0] += q.x * q.x;
        sq[1] += q.y * q.y;
        sq[2] += q.z * q.z;
        sq[3] += q.w * q.w;
        wSum += q.w;
    }
    // Uniform over rotations: each component squared averages 1/4 and each sign is equally likely.
    for (double s : sq) EXPECT_NEAR(s / n, 0.25, 0.01);
    // Catches a source that keeps w positive, which the averages of the squares would not show.
    EXPECT_NEAR(wSum / n, 0.0, 0.02);
    Random::InitState(7);
    EXPECT_EQ(Random::rotationUniform(), first);
}

}  // namespace
