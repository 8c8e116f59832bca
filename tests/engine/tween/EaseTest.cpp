/*
 * Checks easing curves, functions that turn a time t into an eased fraction, against hand-computed
 * points and against properties that groups of curves share. EaseValue is called directly, with no
 * tween or clock involved. AllEases walks the enum by number for the end-point test, while
 * kFamilies ties in, out and in-out partners together for the mirror and steepness tests. Failure
 * messages name the curve, so one loop can serve many of them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

// Expected values come from the textbook formulas of each curve, written out by hand.
TEST(EaseTest, CurvesPassThroughKnownPoints) {
    // NotUsed is expected to behave like Linear. The first OutBounce row sits where the first
    // parabola ends: 7.5625 * t * t is 1 at t = 1 / 2.75, because 2.75 squared is 7.5625.
    const std::vector<EasePoint> cases = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::NotUsed, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(kPi / 4.0f)},
        {Ease::OutSine, 0.5f, std::sin(kPi / 4.0f)},
        {Ease::InOutSine, 0.25f, (1.0f - std::cos(kPi / 4.0f)) / 2.0f},
        {Ease::InExpo, 0.5f, std::pow(2.0f, -5.0f)},
        {Ease::OutExpo, 0.5f, 1.0f - std::pow(2.0f, -5.0f)},
        {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, 0.125f * 2.70158f - 0.25f * 1.70158f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::OutBounce, 0.5f, 7.5625f * (0.5f - 1.5f / 2.75f) * (0.5f - 1.5f / 2.75f) + 0.75f},
        {Ease::OutElastic, 0.5f,
         std::pow(2.0f, -5.0f) * std::sin((0.5f - 0.075f) * 2 * kPi / 0.3f) + 1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f) << EaseName(c.ease) << " at " << c.t;
    }
}

std::vector<Ease> AllEases() {
    std::vector<Ease> eases;
    // Relies on the enumerators being contiguous from 0 with InOutBounce last; one added after it
    // would go untested.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i)
        eases.push_back(Ease(i));
    return eases;
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (const Ease ease : AllEases()) {
        // Compared exactly, not within a tolerance: the bare InExpo formula 2^(10(t - 1)) still
        // gives about 0.001 at t = 0.
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f) << EaseName(ease);
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f) << EaseName(ease);
        // Times outside [0, 1] must clamp to the end values instead of extrapolating.
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f) << EaseName(ease);
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f) << EaseName(ease);
    }
}

struct Family {
    Ease in;
    Ease out;
    Ease inOut;
};

// Order matters: the slow/fast test takes the first seven rows by index, so families that leave
// [0, 1] or cross the diagonal belong after them.
const std::vector<Family> kFamilies = {
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

// An out curve is its in curve turned half a turn; an in-out curve is point-symmetric about the
// middle. A curve wired to the wrong formula breaks one of these.
TEST(EaseTest, OutIsTheMirrorOfInAndInOutIsSymmetric) {
    for (const auto& f : kFamilies) {
        for (float t = 0.05f; t < 0.99f; t += 0.05f) {
            // For the quad family at t = 0.25, out gives 1 - 0.75 * 0.75 = 0.4375, and 1 -
            // in(0.75) = 1 - 0.5625 gives the same.
            EXPECT_NEAR(EaseValue(f.out, t), 1.0f - EaseValue(f.in, 1.0f - t), 2e-3f)
                << EaseName(f.out) << " at " << t;
            EXPECT_NEAR(EaseValue(f.inOut, t), 1.0f - EaseValue(f.inOut, 1.0f - t), 2e-3f)
                << EaseName(f.inOut) << " at " << t;
        }
    }
}

TEST(EaseTest, InCurvesStartSlowAndOutCurvesStartFast) {
    // Back, elastic and bounce are left out: they leave the [0, 1] band on purpose.
    for (std::size_t i = 0; i < 7; ++i) {
        const auto& f = kFamilies[i];
        for (float t = 0.1f; t < 0.95f; t += 0.1f) {
            // The comparison is strict, so the loop stays off 0 and 1, where every curve equals t.
            EXPECT_LT(EaseValue(f.in, t), t) << EaseName(f.in) << " at " << t;
            EXPECT_GT(EaseValue(f.out, t), t) << EaseName(f.out) << " at " << t;
        }
    }
}

TEST(EaseTest, BackCurvesOvershoot) {
    // With the usual 1.70158 constant, 0.008 * 2.70158 - 0.04 * 1.70158 is about -0.046; OutBack
    // mirrors that to about 1.046 at 0.8.
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f);
}

TEST(EaseTest, NamesFollowTheEnum) {
    EXPECT_EQ(EaseName(Ease::NotUsed), "NotUsed");
    EXPECT_EQ(EaseName(Ease::OutQuad), "OutQuad");
    EXPECT_EQ(EaseName(Ease::InOutBounce), "InOutBounce");
    EXPECT_EQ(EaseName(Ease(999)), "Unknown");
}

}  // namespace
}  // namespace engine
