/*
 * Runs tweens from the shared TweenService on real transforms, with time supplied by the engine's
 * frame loop instead of direct Update calls. Each test creates a harness before it touches objects
 * or tweens. The first two advance frames with RunFor before reading results; the last expects its
 * result without a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineHarness.h"

using namespace engine;

namespace {

TEST(TransformTweensTest, ScaleTweenAdvancesWithTheFrameLoop) {
    testing_support::EngineHarness h;
    Transform& t = h.CreateObject("o")->transform();
    bool done = false;
    TweenService().Start(LocalScaleTarget(t), Vector3(3, 3, 1),
                         TweenSettings(1.0f, Ease::Linear).SetOnComplete([&] { done = true; }));
    h.RunFor(0.5);
    // Halfway from 1 to 3. At 2 units per second, the tolerance allows for 25 ms of frame
    // rounding.
    EXPECT_NEAR(t.localScale().x, 2.0f, 0.05f);
    h.RunFor(0.6);
    EXPECT_EQ(t.localScale(), Vector3(3, 3, 1));
    EXPECT_TRUE(done);
}

TEST(TransformTweensTest, TweenOfADestroyedObjectStopsQuietly) {
    testing_support::EngineHarness h;
    GameObject* o = h.CreateObject("o");
    bool done = false;
    TweenService().Start(RotationZTarget(o->transform()), 90.0f,
                         TweenSettings(1.0f).SetOnComplete([&] { done = true; }));
    TweenService().Start(PositionXTarget(o->transform()), 4.0f, TweenSettings(1.0f));
    h.RunFor(0.2);
    // Proves the tweens were running before the object goes, so the checks below cannot pass
    // merely because nothing had started.
    EXPECT_TRUE(TweenService().IsTweening(TweenIdOf(o->transform())));
    h.engine().Destroy(o);
    h.RunFor(1.0);
    EXPECT_FALSE(done);
    // Covers the position tween too, which has no completion callback to watch.
    EXPECT_EQ(TweenService().RunningCount(), 0u);
}

TEST(TransformTweensTest, ZeroLengthRotationSetsAtOnce) {
    testing_support::EngineHarness h;
    Transform& t = h.CreateObject("o")->transform();
    TweenService().Start(RotationZTarget(t), 90.0f, TweenSettings(0.0f));
    EXPECT_NEAR(t.localEulerAngles().z, 90.0f, 1e-3f);
}

}  // namespace
