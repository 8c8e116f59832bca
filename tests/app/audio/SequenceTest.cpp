/*
 * Builds sequences of wait, audio and action steps and checks when each step runs, using the audio
 * event list, flags set by actions and IsPlaying. Steps are added first and then run in order from
 * StartSequence, each one starting when the one before it completes. Steps that need no time run
 * inside the call that reaches them, so some sequences are over before StartSequence returns.
 * Audio steps play through the shared audio controller, which is why cancelling can affect clips
 * from elsewhere.
 */
#include <gtest/gtest.h>

#include "app/audio/AudioController.h"
#include "app/audio/Sequence.h"
#include "tests/app/audio/AudioWorld.h"

using app::AudioController;
using app::Sequence;
using app_test::AudioWorld;

namespace {

using Events = std::vector<std::string>;

class SequenceTest : public ::testing::Test {
  protected:
    // Each call makes a new object with its own sequence, so the cases of a loop share no steps.
    // The harness's engine holds the object, and the caller gets only a reference.
    Sequence& MakeSequence() {
        return *w.harness.CreateObject("Sequencer")->AddComponent<Sequence>();
    }
    double Now() { return w.harness.engine().time().time; }
    // Running to a point in time instead of for a span keeps the rounding to whole frames from
    // adding up over several checks. The time must not lie in the past.
    void RunUntil(double time) { w.harness.RunFor(time - Now()); }

    AudioWorld w;
};

TEST_F(SequenceTest, EmptySequenceFinishesWithinStart) {
    Sequence& s = MakeSequence();
    s.StartSequence();
    EXPECT_FALSE(s.IsPlaying());
}

// Counted from the start, the first wait ends at 0.5 s, the 1 s clip at 1.5 s and the second wait
// at 2 s. The checks sit a little to each side of these times. Each count is two because a clip
// played by path raises its events twice.
TEST_F(SequenceTest, WaitAudioWaitPlaysTheClipAfterTheFirstWaitAndEndsAfterTheSecond) {
    w.AddClip("VO/line", 1.0);
    Sequence& s = MakeSequence();
    s.AddWaitStep(0.5f);
    s.AddAudioStep("VO/line");
    s.AddWaitStep(0.5f);
    s.StartSequence();
    const double start = Now();

    RunUntil(start + 0.45);
    EXPECT_EQ(w.Count("start"), 0);
    RunUntil(start + 0.55);
    EXPECT_EQ(w.Count("start"), 2) << "the clip begins 0.5 s after the start";
    RunUntil(start + 1.45);
    EXPECT_EQ(w.Count("end"), 0);
    RunUntil(start + 1.9);
    EXPECT_EQ(w.Count("end"), 2);
    EXPECT_TRUE(s.IsPlaying()) << "the last wait runs";
    RunUntil(start + 2.05);
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(SequenceTest, ActionStepsContinueOrHold) {
    struct Case {
        const char* name;
        bool hold;
    };
    for (const Case& c : {Case{"continues", false}, Case{"holds", true}}) {
        SCOPED_TRACE(c.name);
        Sequence& s = MakeSequence();
        std::vector<std::string> ran;
        auto first = [&] { ran.push_back("first"); };
        if (c.hold) {
            // A holding step runs its action at once but does not move on by itself. The sequence
            // stays playing until ContinueAfterWait is called, however much time passes.
            s.AddActionStepAndWait(first);
        } else {
            s.AddActionStep(first);
        }
        s.AddActionStep([&] { ran.push_back("second"); });
        s.StartSequence();
        if (c.hold) {
            EXPECT_EQ(ran, Events{"first"});
            EXPECT_TRUE(s.IsPlaying());
            w.harness.RunFor(1.0);
            EXPECT_EQ(ran, Events{"first"}) << "held until told to go on";
            s.ContinueAfterWait();
        }
        EXPECT_EQ(ran, (Events{"first", "second"}));
        EXPECT_FALSE(s.IsPlaying());
    }
}

TEST_F(SequenceTest, CancelDuringAWaitStopsEveryLaterStep) {
    Sequence& s = MakeSequence();
    bool reached = false;
    s.AddWaitStep(0.5f);
    s.AddActionStep([&] { reached = true; });
    s.StartSequence();
    // Half of the 0.5 s wait has gone, so the cancel lands inside it. The further second shows
    // that the wait does not wake the sequence later.
    w.harness.RunFor(0.25);
    s.Cancel();
    EXPECT_FALSE(s.IsPlaying());
    w.harness.RunFor(1.0);
    EXPECT_FALSE(reached);
}

TEST_F(SequenceTest, CancelDuringAudioStopsThatClipAndEveryOtherAndNoStepFollows) {
    w.AddClip("VO/line", 1.0);
    w.AddClip("VO/other", 2.0);
    AudioController::PlayResource("VO/other", w.Mark("cb other"));
    Sequence& s = MakeSequence();
    bool reached = false;
    s.AddAudioStep("VO/line");
    s.AddActionStep([&] { reached = true; });
    s.StartSequence();
    w.harness.RunFor(0.25);
    // Drops the start events of both clips, so only what Cancel raises is compared.
    w.events.clear();
    // Cancelling during playback stops every clip of the controller, also the one played outside
    // the sequence, and that clip's callback does not run either.
    s.Cancel();
    EXPECT_EQ(w.events, (Events{"end", "end"})) << "one end per stopped clip";
    w.harness.Step();
    EXPECT_EQ(w.PlayingCount(), 0);
    w.harness.RunFor(2.5);
    EXPECT_FALSE(reached);
    EXPECT_EQ(w.Count("cb other"), 0);
}

// The sequence has a step but was not started. Cancel must then leave the controller alone, so the
// other clip plays to its end and calls back.
TEST_F(SequenceTest, CancelOfASequenceThatIsNotPlayingLeavesTheAudioAlone) {
    w.AddClip("VO/other", 1.0);
    AudioController::PlayResource("VO/other", w.Mark("cb"));
    Sequence& s = MakeSequence();
    s.AddWaitStep(0.1f);
    s.Cancel();
    w.harness.Step();
    EXPECT_EQ(w.PlayingCount(), 1);
    w.harness.RunFor(1.1);
    EXPECT_EQ(w.Count("cb"), 1);
}

// The controller calls back at once when it finds no clip, so the audio step completes and the
// action runs before StartSequence returns.
TEST_F(SequenceTest, MissingClipIsSkippedAtOnceWithOneWarning) {
    Sequence& s = MakeSequence();
    bool reached = false;
    s.AddAudioStep("VO/missing");
    s.AddActionStep([&] { reached = true; });
    s.StartSequence();
    EXPECT_TRUE(reached);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(w.harness.log().Count(engine::LogLevel::Warning, "Clip not found: VO/missing"), 1);
}

TEST_F(SequenceTest, NullClipAddsNoStep) {
    Sequence& s = MakeSequence();
    // The line about the null clip is a debug message, so this must be set before the step is
    // added.
    s.DoDebug = true;
    s.AddAudioStep(engine::AudioClipPtr{});
    EXPECT_TRUE(s.steps.empty());
    EXPECT_TRUE(
        w.harness.log().Contains(engine::LogLevel::Info, "AddAudioStep: NULL AUDIO CLIP Added"));
}

TEST_F(SequenceTest, LoadedClipStepPlaysThroughTheController) {
    w.AddClip("VO/line", 0.5);
    Sequence& s = MakeSequence();
    s.AddAudioStep(w.LoadClip("VO/line"));
    s.StartSequence();
    // One start event, not two, shows that the step handed over the loaded clip instead of playing
    // by path.
    EXPECT_EQ(w.events, Events{"start"});
    w.harness.RunFor(0.6);
    EXPECT_EQ(w.events, (Events{"start", "end"}));
    EXPECT_FALSE(s.IsPlaying());
}

// A step of the base class and a null pointer both act as a stop: neither moves the sequence on,
// and ContinueAfterWait goes past it to the action.
TEST_F(SequenceTest, BareOrNullStepHaltsUntilContinued) {
    for (auto halting :
         {std::make_shared<app::SequenceStep>(), std::shared_ptr<app::SequenceStep>()}) {
        Sequence& s = MakeSequence();
        bool reached = false;
        s.AddStep(halting);
        s.AddActionStep([&] { reached = true; });
        s.StartSequence();
        EXPECT_TRUE(s.IsPlaying());
        EXPECT_FALSE(reached);
        s.ContinueAfterWait();
        EXPECT_TRUE(reached);
        EXPECT_FALSE(s.IsPlaying());
    }
}

TEST_F(SequenceTest, FinishedSequenceStartsAgainFromTheFirstStep) {
    Sequence& s = MakeSequence();
    int runs = 0;
    s.AddActionStep([&] { ++runs; });
    // The only step is an action, so this run is over when the call returns. The steps are kept,
    // and the next start runs them again.
    s.StartSequence();
    s.StartSequence();
    EXPECT_EQ(runs, 2);
}

TEST_F(SequenceTest, DebugLinesNameEachStep) {
    w.AddClip("VO/line", 0.25);
    Sequence& s = MakeSequence();
    s.DoDebug = true;
    s.AddWaitStep(0.5f);
    s.AddAudioStep("VO/line");
    s.AddActionStep([] {});
    s.StartSequence();
    // The wait and the clip take 0.75 s together, so one second is enough for each step to run and
    // write its line.
    w.harness.RunFor(1.0);
    for (const char* line : {"AddWaitStep: 0.5", "AddAudioStep: VO/line",
                             "AddActionStep: ", "WaitForDelay: 0.5", "PlayAudio: VO/line"}) {
        EXPECT_EQ(w.harness.log().Count(engine::LogLevel::Info, line), 1) << line;
    }
}

}  // namespace
