/*
 * Drives TweenManager by hand through delays, movement, completion, kills and dead targets, with
 * no engine loop. A Box holds the animated value and gives the manager closures that read, write
 * and report liveness, while Step feeds in time as quarter-second updates. Tests then compare the
 * box's value and its record of writes with handles and running counts. Several callbacks call
 * back into the manager, which pins down what is allowed while Start or Update is still on the
 * stack. Refused calls are observed through LogCapture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Something to animate: a value behind closures, with a record of every write.
template <typename T>
struct Box {
    explicit Box(T start = {}) : value(start) {}

    // The closures capture this, so the box must neither move nor die while a tween may still call
    // them. Targets that should be told apart need different ids.
    TweenTarget<T> Target(TweenTargetId id = 1) {
        return {id, [this] { return value; },
                [this](const T& v) {
                    value = v;
                    writes.push_back(v);
                },
                [this] { return alive; }};
    }

    T value;
    bool alive = true;
    std::vector<T> writes;
};

// Quarter seconds add up exactly in floats, so elapsed time hits the fractions on the nose.
constexpr float kStep = 0.25f;

void Step(TweenManager& tweens, float seconds) {
    // Runs whole steps only: 0.75 gives three updates, while 0.3 would be rounded up to two.
    for (float t = 0.0f; t < seconds; t += kStep)
        tweens.Update(kStep);
}

struct Sample {
    Ease ease;
    float seconds;
    float expected;
};

TEST(TweenManagerTest, FloatFollowsTheCurveFromTheValueAtTheStart) {
    // From 10 to 30 over 2 seconds; expected = 10 + 20 * curve(seconds / 2) with the textbook
    // curve.
    const std::vector<Sample> cases = {
        {Ease::Linear, 0.5f, 15.0f},  {Ease::Linear, 1.5f, 25.0f},   {Ease::InQuad, 1.0f, 15.0f},
        {Ease::OutQuad, 1.0f, 25.0f}, {Ease::InCubic, 1.0f, 12.5f},  {Ease::InOutQuad, 0.5f, 12.5f},
        {Ease::NotUsed, 0.5f, 15.0f}, {Ease::OutCubic, 2.0f, 30.0f},
    };
    for (const auto& c : cases) {
        TweenManager tweens;
        Box<float> box(10.0f);
        tweens.Start(box.Target(), 30.0f, TweenSettings(2.0f, c.ease));
        // InOutQuad after 0.5 s is a quarter of the way: 2 * 0.25 * 0.25 = 0.125, so 10 + 20 *
        // 0.125 = 12.5. The OutCubic row reaches its duration exactly and reads the end value.
        Step(tweens, c.seconds);
        EXPECT_NEAR(box.value, c.expected, 1e-4f) << EaseName(c.ease) << " after " << c.seconds;
    }
}

TEST(TweenManagerTest, DefaultEaseIsOutQuad) {
    TweenManager tweens;
    Box<float> box;
    tweens.Start(box.Target(), 100.0f, TweenSettings(2.0f));
    Step(tweens, 1.0f);
    // OutQuad at the halfway point is 0.75; Linear would give 50 and InQuad 25.
    EXPECT_NEAR(box.value, 75.0f, 1e-4f);
}

TEST(TweenManagerTest, EveryValueKindInterpolatesComponentWise) {
    TweenManager tweens;
    Box<Vector2> v2({0, 10});
    Box<Vector3> v3({1, 2, 3});
    Box<Color> color(Color::Black());
    const TweenSettings linearOverTwo(2.0f, Ease::Linear);
    tweens.Start(v2.Target(1), Vector2{20, -10}, linearOverTwo);
    tweens.Start(v3.Target(2), Vector3{3, 6, 11}, linearOverTwo);
    tweens.Start(color.Target(3), Color{1, 0.5f, 0, 0}, linearOverTwo);
    Step(tweens, 0.5f);
    // A quarter of the way along, each component moves by a quarter of its own distance: 10 to -10
    // gives 5, and alpha 1 to 0 gives 0.75. These fractions are exact in floats, so equality is
    // enough.
    EXPECT_EQ(v2.value, (Vector2{5, 5}));
    EXPECT_EQ(v3.value, (Vector3{1.5f, 3, 5}));
    EXPECT_EQ(color.value, (Color{0.25f, 0.125f, 0, 0.75f}));
}

TEST(TweenManagerTest, LastWriteIsTheEndValueEvenForCurvesThatOnlyApproachIt) {
    TweenManager tweens;
    Box<float> box;
    tweens.Start(box.Target(), 7.0f, TweenSettings(1.0f, Ease::OutExpo));
    Step(tweens, 1.0f);
    ASSERT_FALSE(box.writes.empty());
    // The bare OutExpo formula stops at 1 - 2^-10, which would leave about 6.993 here. The end
    // value therefore has to be written as given.
    EXPECT_EQ(box.writes.back(), 7.0f);
}

TEST(TweenManagerTest, SnapWritesWholeNumbers) {
    TweenManager tweens;
    Box<Vector2> box;
    tweens.Start(box.Target(), Vector2{10, -10}, TweenSettings(2.0f, Ease::Linear).SetSnap(true));
    Step(tweens, 0.75f);  // exact value (3.75, -3.75)
    // Both signs are needed: truncation would give 3 and -3, and rounding down would give 3 and
    // -4.
    EXPECT_EQ(box.value, (Vector2{4, -4}));
}

TEST(TweenManagerTest, DelayHoldsTheValueAndReadsTheStartAfterwards) {
    TweenManager tweens;
    Box<float> box(1.0f);
    const TweenHandle handle =
        tweens.Start(box.Target(), 9.0f, TweenSettings(1.0f, Ease::Linear).SetDelay(1.0f));
    Step(tweens, 0.75f);
    EXPECT_TRUE(box.writes.empty());
    // A tween still waiting out its delay already counts as running.
    EXPECT_TRUE(handle.IsValid());
    EXPECT_TRUE(tweens.IsTweening(1));
    box.value = 5.0f;  // changed during the delay: the tween starts from here
    // The first quarter second uses up the delay and the next half covers half the tween: 5 + 4 *
    // 0.5 = 7. Had the start value been read inside Start, the result would be 5.
    Step(tweens, 0.25f + 0.5f);
    EXPECT_NEAR(box.value, 7.0f, 1e-5f);
    Step(tweens, 0.5f);
    EXPECT_EQ(box.value, 9.0f);
    EXPECT_FALSE(handle.IsValid());
}

TEST(TweenManagerTest, TimeLeftOverFromTheDelayMovesTheTween) {
    TweenManager tweens;
    Box<float> box;
    tweens.Start(box.Target(), 8.0f, TweenSettings(1.0f, Ease::Linear).SetDelay(0.125f));
    tweens.Update(kStep);
    // Of the 0.25 s update, 0.125 s finishes the delay and the other 0.125 s moves the tween: 8 *
    // 0.125 = 1.
    EXPECT_EQ(box.value, 1.0f);
}

TEST(TweenManagerTest, ZeroLengthSetsTheEndAndCompletesWithinStart) {
    TweenManager tweens;
    Box<float> box(3.0f);
    int completions = 0;
    const TweenHandle handle =
        tweens.Start(box.Target(), -40.0f, TweenSettings().SetOnComplete([&] { ++completions; }));
    // No Update has run yet: the write and the callback both happened inside Start, which then
    // returned a handle that is already invalid.
    EXPECT_EQ(box.value, -40.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(handle.IsValid());
    EXPECT_FALSE(tweens.IsTweening(1));
    // A later update must find nothing left over to write or complete a second time.
    tweens.Update(kStep);
    EXPECT_EQ(box.writes.size(), 1u);
    EXPECT_EQ(completions, 1);
}

TEST(TweenManagerTest, ZeroLengthOnADeadTargetDoesNothing) {
    TweenManager tweens;
    Box<float> box(3.0f);
    box.alive = false;
    int completions = 0;
    // The immediate path inside Start has to respect the liveness check as well, not just Update.
    tweens.Start(box.Target(), 8.0f, TweenSettings().SetOnComplete([&] { ++completions; }));
    EXPECT_TRUE(box.writes.empty());
    EXPECT_EQ(completions, 0);
}

TEST(TweenManagerTest, CompletionRunsOnceAfterTheEndValue) {
    TweenManager tweens;
    Box<float> box;
    std::vector<float> seenAtCompletion;
    tweens.Start(box.Target(), 2.0f,
                 TweenSettings(1.0f).SetOnComplete([&] { seenAtCompletion.push_back(box.value); }));
    Step(tweens, 3.0f);
    // One comparison covers two rules: a single entry means one completion despite two extra
    // seconds of updates, and its value of 2 means the last write came first.
    EXPECT_EQ(seenAtCompletion, std::vector<float>{2.0f});
}

TEST(TweenManagerTest, DeadTargetStopsTheTweenWithoutWritingOrCompleting) {
    TweenManager tweens;
    Box<float> box;
    int completions = 0;
    const TweenHandle handle = tweens.Start(
        box.Target(), 10.0f, TweenSettings(2.0f).SetOnComplete([&] { ++completions; }));
    Step(tweens, 0.5f);
    // Counted while the target is alive, so the check holds however many writes the first two
    // updates made.
    const std::size_t writesBefore = box.writes.size();
    box.alive = false;
    Step(tweens, 3.0f);
    EXPECT_EQ(box.writes.size(), writesBefore);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(handle.IsValid());
    EXPECT_FALSE(tweens.IsTweening(1));
    EXPECT_EQ(tweens.RunningCount(), 0u);
}

TEST(TweenManagerTest, KilledTweenStopsWhereItIs) {
    TweenManager tweens;
    Box<float> box;
    int completions = 0;
    const TweenHandle handle =
        tweens.Start(box.Target(), 10.0f,
                     TweenSettings(2.0f, Ease::Linear).SetOnComplete([&] { ++completions; }));
    Step(tweens, 1.0f);
    tweens.Kill(handle);
    Step(tweens, 2.0f);
    // Linear from 0 to 10, killed halfway: the value neither jumps to the end nor returns to the
    // start.
    EXPECT_EQ(box.value, 5.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(handle.IsValid());
}

TEST(TweenManagerTest, KillTweensOfLeavesOtherTargetsRunning) {
    TweenManager tweens;
    Box<float> a;
    Box<float> b;
    tweens.Start(a.Target(1), 1.0f, TweenSettings(1.0f));
    // This one is still in its delay when the kill comes, so waiting tweens must be found by id
    // too.
    tweens.Start(a.Target(1), 1.0f, TweenSettings(1.0f).SetDelay(0.5f));
    const TweenHandle other = tweens.Start(b.Target(2), 1.0f, TweenSettings(1.0f));
    tweens.KillTweensOf(1);
    EXPECT_FALSE(tweens.IsTweening(1));
    EXPECT_TRUE(tweens.IsTweening(2));
    EXPECT_TRUE(other.IsValid());
    Step(tweens, 1.0f);
    // Also shows that Start itself writes nothing for a tween with a length, since no update ran
    // before the kill.
    EXPECT_TRUE(a.writes.empty());
    EXPECT_EQ(b.value, 1.0f);
}

TEST(TweenManagerTest, CompletionMayKillATweenThatWouldMoveLaterInTheSameUpdate) {
    TweenManager tweens;
    Box<float> first;
    Box<float> second;
    // Declared ahead of the callback that captures it by reference and filled in afterwards. That
    // is in time, because the first tween has a length and completes only in Update.
    TweenHandle secondHandle;
    tweens.Start(first.Target(1), 1.0f,
                 TweenSettings(0.25f).SetOnComplete([&] { tweens.Kill(secondHandle); }));
    secondHandle = tweens.Start(second.Target(2), 1.0f, TweenSettings(2.0f));
    tweens.Update(kStep);
    EXPECT_EQ(first.value, 1.0f);
    // Both tweens were due in this one update, so the manager must notice the kill before it moves
    // the second.
    EXPECT_TRUE(second.writes.empty());
    EXPECT_FALSE(secondHandle.IsValid());
}

TEST(TweenManagerTest, CompletionMayChainATweenThatMovesFromTheNextUpdate) {
    TweenManager tweens;
    Box<float> box;
    TweenHandle chained;
    const auto chain = [&] {
        chained = tweens.Start(box.Target(), 0.0f, TweenSettings(1.0f, Ease::Linear));
    };
    tweens.Start(box.Target(), 4.0f, TweenSettings(0.25f, Ease::Linear).SetOnComplete(chain));
    tweens.Update(kStep);
    // Still 4 after the update that started the chained tween; had it moved in the same pass, this
    // would already be 3.
    EXPECT_EQ(box.value, 4.0f);
    EXPECT_TRUE(chained.IsValid());
    tweens.Update(kStep);
    // The chained tween read 4 as its start and covers a quarter of the way to 0.
    EXPECT_EQ(box.value, 3.0f);
}

TEST(TweenManagerTest, CompletionMayKillEverything) {
    TweenManager tweens;
    Box<float> box;
    int completions = 0;
    const auto killAll = [&] {
        ++completions;
        tweens.KillAll();
    };
    // The first ends inside Start, the second in the first Update, which kills the rest.
    for (int i = 0; i < 4; ++i) {
        // Lengths are 0, 0.25, 0.5 and 0.75 s. The zero-length tween completes before the others
        // exist, so its KillAll spares them; the 0.25 s one then completes and removes the last
        // two, giving two completions.
        tweens.Start(box.Target(), 1.0f,
                     TweenSettings(0.25f * static_cast<float>(i)).SetOnComplete(killAll));
    }
    Step(tweens, 1.0f);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(tweens.RunningCount(), 0u);
}

TEST(TweenManagerTest, SetterMayKillItsOwnTween) {
    // One tween is killed by its first write, the other by its last; neither completes.
    for (const float duration : {1.0f, kStep}) {
        TweenManager tweens;
        TweenHandle handle;
        int writes = 0;
        int completions = 0;
        const TweenTarget<float> target(
            5, [] { return 0.0f; },
            [&](const float&) {
                ++writes;
                // Kills through the handle that Start returned, which is set by now because
                // neither duration makes Start write at once.
                tweens.Kill(handle);
            });
        handle = tweens.Start(target, 1.0f,
                              TweenSettings(duration).SetOnComplete([&] { ++completions; }));
        Step(tweens, 1.0f);
        // With 1 s the kill prevents three further writes. With kStep the only write is the end
        // value, so the manager has to check for a kill between that write and the completion.
        EXPECT_EQ(writes, 1) << duration;
        EXPECT_EQ(completions, 0) << duration;
        EXPECT_FALSE(handle.IsValid()) << duration;
    }
}

TEST(TweenManagerTest, HandlesReadInvalidWhenDefaultOrWhenTheManagerIsGone) {
    EXPECT_FALSE(TweenHandle{}.IsValid());
    Box<float> box;
    // Lives outside the inner block so that it outlasts the manager; IsValid must then answer
    // without relying on the destroyed object.
    TweenHandle handle;
    {
        TweenManager tweens;
        handle = tweens.Start(box.Target(), 1.0f, TweenSettings(1.0f));
        EXPECT_TRUE(handle.IsValid());
    }
    EXPECT_FALSE(handle.IsValid());
}

TEST(TweenManagerTest, TargetWithoutAccessorsIsRefusedWithAnError) {
    // Created before the call that fails, so the error is logged while the capture is active.
    LogCapture log;
    TweenManager tweens;
    const TweenHandle handle = tweens.Start(TweenTarget<float>{}, 1.0f, TweenSettings(1.0f));
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(tweens.RunningCount(), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "getter and a setter"));
}

TEST(TweenManagerTest, UpdateFromInsideACallbackIsRefused) {
    LogCapture log;
    TweenManager tweens;
    Box<float> box;
    Box<float> other;
    tweens.Start(box.Target(1), 1.0f,
                 TweenSettings(0.25f).SetOnComplete([&] { tweens.Update(10.0f); }));
    tweens.Start(other.Target(2), 1.0f, TweenSettings(2.0f, Ease::Linear));
    tweens.Update(kStep);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "inside a tween callback"));
    // Just the outer 0.25 s of a 2 s tween has counted. Had the nested 10 s been accepted, the
    // value would be 1; the refusal also leaves the outer update free to carry on to this tween.
    EXPECT_EQ(other.value, 0.125f);
}

}  // namespace
}  // namespace engine
