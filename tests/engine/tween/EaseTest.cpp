#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {
namespace {

struct EaseCase {
    Ease ease;
    float atHalf;
};

// The value at 0.5 of each ease, worked out by hand from its formula.
const EaseCase kCases[] = {
    {Ease::Linear, 0.5f},
    {Ease::InSine, 1 - std::sqrt(0.5f)}, {Ease::OutSine, std::sqrt(0.5f)}, {Ease::InOutSine, 0.5f},
    {Ease::InQuad, 0.25f}, {Ease::OutQuad, 0.75f}, {Ease::InOutQuad, 0.5f},
    {Ease::InCubic, 0.125f}, {Ease::OutCubic, 0.875f}, {Ease::InOutCubic, 0.5f},
    {Ease::InQuart, 0.0625f}, {Ease::OutQuart, 0.9375f}, {Ease::InOutQuart, 0.5f},
    {Ease::InQuint, 0.03125f}, {Ease::OutQuint, 0.96875f}, {Ease::InOutQuint, 0.5f},
    {Ease::InExpo, 0.03125f}, {Ease::OutExpo, 0.96875f}, {Ease::InOutExpo, 0.5f},
    {Ease::InCirc, 1 - std::sqrt(0.75f)}, {Ease::OutCirc, std::sqrt(0.75f)}, {Ease::InOutCirc, 0.5f},
    // (s + 1) / 8 - s / 4 with s = 1.70158, and its mirror.
    {Ease::InBack, -0.0876975f}, {Ease::OutBack, 1.0876975f}, {Ease::InOutBack, 0.5f},
    // 2^-5 * sin(-5.75 * 2pi/3) = -2^-5 * 0.5, and its mirror.
    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f}, {Ease::InOutElastic, 0.5f},
    {Ease::InBounce, 0.234375f}, {Ease::OutBounce, 0.765625f}, {Ease::InOutBounce, 0.5f},
};

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndHitsItsHalfwayValue) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(EaseName(c.ease));
        EXPECT_EQ(EvaluateEase(c.ease, 0), 0.0f);
        EXPECT_EQ(EvaluateEase(c.ease, 1), 1.0f);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.atHalf, 1e-5f);
    }
    // Every ease of the enumeration is in the table.
    EXPECT_EQ(std::size(kCases), static_cast<size_t>(Ease::InOutBounce) + 1);
}

TEST(EaseTest, BackOvershootParameterSetsTheSwing) {
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 0), 0.125f, 1e-6f);  // no overshoot: a cubic
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.3f, 3), EvaluateEase(Ease::InBack, 0.3f, 1));
}

TEST(EaseTest, ProgressOutsideTheRangeIsClamped) {
    EXPECT_EQ(EvaluateEase(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_EQ(EvaluateEase(Ease::InQuad, 1.5f), 1.0f);
}

TEST(AnimationCurveTest, LinearKeysGiveStraightSegmentsAndHoldTheEnds) {
    AnimationCurve c;
    c.AddKey(0, 0, AnimationCurve::TangentMode::Linear);
    c.AddKey(1, 10, AnimationCurve::TangentMode::Linear);
    c.AddKey(2, 0, AnimationCurve::TangentMode::Linear);
    EXPECT_NEAR(c.Evaluate(0.25f), 2.5f, 1e-5f);
    EXPECT_NEAR(c.Evaluate(1.5f), 5.0f, 1e-5f);
    EXPECT_EQ(c.Evaluate(-1), 0.0f);
    EXPECT_EQ(c.Evaluate(3), 0.0f);
    EXPECT_EQ(c.Evaluate(1), 10.0f);
}

TEST(AnimationCurveTest, SmoothKeysPassThroughTheKeysWithoutCorners) {
    AnimationCurve c;
    c.AddKey(0, 0);
    c.AddKey(0.5f, 1);
    c.AddKey(1, 0);
    EXPECT_NEAR(c.Evaluate(0.5f), 1.0f, 1e-6f);
    // Flat at the peak (the neighbours are level), so values just around it are just below 1.
    EXPECT_NEAR(c.Evaluate(0.49f), c.Evaluate(0.51f), 1e-5f);
    EXPECT_GT(c.Evaluate(0.49f), 0.99f);
    // A key at an existing time replaces it.
    c.AddKey(0.5f, 2);
    EXPECT_EQ(c.length(), 3);
    EXPECT_NEAR(c.Evaluate(0.5f), 2.0f, 1e-6f);
}

TEST(AnimationCurveTest, EaseInOutHasFlatEndsAndAMiddleAtHalf) {
    AnimationCurve c = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(c.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_LT(c.Evaluate(0.05f), 0.01f);
    EXPECT_GT(c.Evaluate(0.95f), 0.99f);
    AnimationCurve l = AnimationCurve::Linear(0, 0, 2, 1);
    EXPECT_NEAR(l.Evaluate(0.5f), 0.25f, 1e-6f);
}

}  // namespace
}  // namespace engine
