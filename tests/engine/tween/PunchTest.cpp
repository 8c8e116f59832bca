/*
 * Runs punches, tweens that throw a value away from its start and bring it back, and checks the
 * path they take. RunPunch drives a TweenManager in fixed steps and keeps each write; Along then
 * turns a written vector into a signed fraction of the strength, so differently sized cases share
 * the same limits. SwingPeaks skips the manager and samples PunchCurve itself to count swings. The
 * last test builds its own target, because it needs a liveness check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/tween/Punch.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

struct PunchCase {
    Vector3 start;
    Vector3 strength;
    int vibrato;
    float elasticity;
};

// The rows vary what the tests branch on: a strength with mixed signs and a zero axis, an
// elasticity of 0, and a vibrato of 1.
const std::vector<PunchCase> kCases = {
    {{1, 1, 1}, {50, 50, 50}, 6, 1.0f},
    {{2, 0.5f, 1}, {0.3f, -0.6f, 0}, 10, 0.5f},
    {{1, 1, 1}, {1, 1, 1}, 3, 0.0f},
    {{-1, 4, 0}, {2, 2, 2}, 1, 1.0f},
};

struct Recorded {
    std::vector<Vector3> writes;
    int completions = 0;
};

// Runs a punch in 1/100 s steps and records every write.
Recorded RunPunch(const PunchCase& c, float duration) {
    TweenManager tweens;
    Recorded rec;
    Vector3 scale = c.start;
    const TweenTarget<Vector3> target(
        1, [&] { return scale; },
        [&](const Vector3& v) {
            scale = v;
            rec.writes.push_back(v);
        });
    tweens.PunchScale(
        target, c.strength,
        PunchSettings(duration, c.vibrato, c.elasticity).SetOnComplete([&] { ++rec.completions; }));
    // Two seconds of updates for punches of half a second: the surplus would expose a late write
    // or a second completion.
    for (int i = 0; i < 200; ++i)
        tweens.Update(0.01f);
    return rec;
}

float Along(const PunchCase& c, Vector3 v) {
    // Projects the offset on the strength: 0 is the start, 1 the full strength, negative the far
    // side. For strength (0.3, -0.6, 0) and offset (0.15, -0.3, 0) this is 0.225 / 0.45 = 0.5. The
    // strength must not be zero.
    return Vector3::Dot(v - c.start, c.strength) / c.strength.SqrMagnitude();
}

TEST(PunchTest, EndsExactlyOnTheStartValueAndCompletesOnce) {
    for (const auto& c : kCases) {
        const Recorded rec = RunPunch(c, 0.5f);
        ASSERT_FALSE(rec.writes.empty());
        // Exact equality, so that repeated punches cannot make the value drift.
        EXPECT_EQ(rec.writes.back().x, c.start.x);
        EXPECT_EQ(rec.writes.back().y, c.start.y);
        EXPECT_EQ(rec.writes.back().z, c.start.z);
        EXPECT_EQ(rec.completions, 1);
    }
}

TEST(PunchTest, PeaksTowardsTheStrengthWithoutPassingIt) {
    for (const auto& c : kCases) {
        const Recorded rec = RunPunch(c, 0.5f);
        float peak = 0.0f;
        for (const Vector3 v : rec.writes) {
            const Vector3 offset = v - c.start;
            // Checked per axis, so an axis with zero strength has to stay still within the
            // rounding allowance.
            EXPECT_LE(std::fabs(offset.x), std::fabs(c.strength.x) + 1e-4f);
            EXPECT_LE(std::fabs(offset.y), std::fabs(c.strength.y) + 1e-4f);
            EXPECT_LE(std::fabs(offset.z), std::fabs(c.strength.z) + 1e-4f);
            peak = std::max(peak, Along(c, v));
        }
        // The first swing comes early, while little of the strength has decayed.
        EXPECT_GT(peak, 0.5f) << "vibrato " << c.vibrato;
    }
}

TEST(PunchTest, ElasticityScalesTheSwingsPastTheStart) {
    for (const auto& c : kCases) {
        const Recorded rec = RunPunch(c, 0.5f);
        float deepest = 0.0f;
        for (const Vector3 v : rec.writes)
            deepest = std::min(deepest, Along(c, v));
        // Elasticity 0 allows no swing past the start, and a vibrato of 1 has a single swing, so
        // neither may go negative. For elasticity 0.5 the other branch demands a value below
        // -0.05.
        if (c.elasticity == 0.0f || c.vibrato == 1) {
            EXPECT_GE(deepest, -1e-5f) << "vibrato " << c.vibrato;
        } else {
            EXPECT_LT(deepest, -0.1f * c.elasticity) << "vibrato " << c.vibrato;
        }
    }
}

// The largest offset of each swing, a swing being a run of the curve on one side of 0.
std::vector<float> SwingPeaks(int vibrato) {
    std::vector<float> peaks{0.0f};
    float previous = 0.0f;
    for (int i = 1; i < 1000; ++i) {
        const float value = PunchCurve(static_cast<float>(i) / 1000.0f, vibrato, 1.0f);
        // A negative product means the curve changed sides, which opens a new swing.
        if (previous * value < 0.0f)
            peaks.push_back(0.0f);
        peaks.back() = std::max(peaks.back(), std::fabs(value));
        // Exact zeros are not remembered. For samples 0.2, 0, -0.1 the last is still compared with
        // 0.2, so the crossing is not missed.
        if (value != 0.0f)
            previous = value;
    }
    return peaks;
}

TEST(PunchTest, SwingsFollowTheVibratoAndShrink) {
    for (const int vibrato : {1, 2, 6, 10}) {
        const std::vector<float> peaks = SwingPeaks(vibrato);
        // One swing per unit of vibrato. With vibrato 1 there is no pair to compare, and the loop
        // below does not run.
        ASSERT_EQ(peaks.size(), static_cast<std::size_t>(vibrato));
        for (std::size_t k = 1; k < peaks.size(); ++k) {
            EXPECT_LT(peaks[k], peaks[k - 1]) << "vibrato " << vibrato << ", swing " << k;
        }
    }
}

TEST(PunchTest, DeadTargetStopsThePunchWithoutWriting) {
    TweenManager tweens;
    bool alive = true;
    int writes = 0;
    int completions = 0;
    const TweenTarget<Vector3> target(
        1, [] { return Vector3::One(); }, [&](const Vector3&) { ++writes; }, [&] { return alive; });
    const TweenHandle handle = tweens.PunchScale(
        target, {1, 1, 1}, PunchSettings(0.5f, 6).SetOnComplete([&] { ++completions; }));
    tweens.Update(0.1f);
    // The target dies after one write; the ten updates that follow run well past the punch's end,
    // so a stray write or completion would show.
    alive = false;
    for (int i = 0; i < 10; ++i)
        tweens.Update(0.1f);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(handle.IsValid());
}

}  // namespace
}  // namespace engine
