/*
 * Plays short silent clips through the audio controller and compares the recorded order of start
 * events, end events and callbacks. AudioWorld subscribes to both events and writes them into one
 * list, which the callbacks made by Mark also join. Time moves only when the harness is stepped,
 * so a check made straight after a call sees what happened inside that call. Several tests clear
 * the list after playing, to leave out the start events.
 */
#include <gtest/gtest.h>

#include "app/audio/AudioController.h"
#include "app/audio/AudioResource.h"
#include "tests/app/audio/AudioWorld.h"

using app::AudioController;
using app_test::AudioWorld;

namespace {

using Events = std::vector<std::string>;

TEST(AudioControllerTest, MissingClipCallsBackAtOnceWithOneWarningAndNoEvent) {
    AudioWorld w;
    auto resource = AudioController::PlayResource("VO/none", w.Mark("cb"));
    EXPECT_FALSE(resource);
    // The callback has already run when PlayResource returns, although the returned handle is
    // empty. The same list after a second of running shows that no later call follows.
    EXPECT_EQ(w.events, Events{"cb"});
    EXPECT_EQ(w.harness.log().Count(engine::LogLevel::Warning, "Clip not found: VO/none"), 1);
    w.harness.RunFor(1.0);
    EXPECT_EQ(w.events, Events{"cb"});
}

// A clip played by path raises start and end twice each, while one passed in already loaded raises
// them once. The checks at 0.4 s and 0.6 s lie on either side of the 0.5 s length.
TEST(AudioControllerTest, ResourceRaisesEachEventTwiceAndCallsBackAfterItsLength) {
    AudioWorld w;
    w.AddClip("VO/hello", 0.5);
    auto resource = AudioController::PlayResource("VO/hello", w.Mark("cb"));
    ASSERT_TRUE(resource);
    EXPECT_EQ(resource->gameObject().name(), "hello");
    EXPECT_EQ(w.events, (Events{"start", "start"}));
    w.harness.RunFor(0.4);
    EXPECT_EQ(w.events.size(), 2u) << "nothing ends before the clip's length";
    w.harness.RunFor(0.2);
    EXPECT_EQ(w.events, (Events{"start", "start", "end", "end", "cb"}));
    EXPECT_FALSE(resource) << "the resource's object is destroyed at the end";
    EXPECT_EQ(w.PlayingCount(), 0);
}

TEST(AudioControllerTest, LoadedClipRaisesEachEventOnce) {
    AudioWorld w;
    w.AddClip("SFX/pop", 0.25);
    ASSERT_TRUE(AudioController::PlayClip(w.LoadClip("SFX/pop"), w.Mark("cb")));
    w.harness.RunFor(0.5);
    EXPECT_EQ(w.events, (Events{"start", "end", "cb"}));
}

// Unlike a path that finds no clip, a null clip does not run the callback, so a caller must not
// wait for it.
TEST(AudioControllerTest, NoClipGivesNoResourceAndNeverCallsBack) {
    AudioWorld w;
    EXPECT_FALSE(AudioController::PlayClip(nullptr, w.Mark("cb")));
    w.harness.RunFor(0.5);
    EXPECT_TRUE(w.events.empty());
}

TEST(AudioControllerTest, StopAllWithoutCallbacksEndsEveryClipSilently) {
    AudioWorld w;
    w.AddClip("VO/a", 1.0);
    w.AddClip("VO/b", 1.0);
    AudioController::PlayClip(w.LoadClip("VO/a"), w.Mark("cb a"));
    AudioController::PlayClip(w.LoadClip("VO/b"), w.Mark("cb b"));
    w.events.clear();
    // The end events are raised inside this call, but the clip objects stay until the frame is
    // over. Code that counts them in the same frame still finds both.
    AudioController::StopAll(false);
    EXPECT_EQ(w.events, (Events{"end", "end"}));
    EXPECT_EQ(w.PlayingCount(), 2) << "destruction waits for the end of the frame";
    w.harness.Step();
    EXPECT_EQ(w.PlayingCount(), 0);
    w.harness.RunFor(1.5);
    EXPECT_EQ(w.events, (Events{"end", "end"})) << "the clips' timers never call back";
}

// The stopped clip still exists until the frame ends, so the second call finds it and raises end
// again. After a step nothing is left to find, and the count stays at two.
TEST(AudioControllerTest, SecondStopAllInTheSameFrameRaisesEndAgain) {
    AudioWorld w;
    w.AddClip("VO/a", 1.0);
    AudioController::PlayClip(w.LoadClip("VO/a"));
    w.events.clear();
    AudioController::StopAll(false);
    AudioController::StopAll(false);
    EXPECT_EQ(w.events, (Events{"end", "end"}));
    w.harness.Step();
    AudioController::StopAll(false);
    EXPECT_EQ(w.Count("end"), 2) << "gone after the frame";
}

TEST(AudioControllerTest, StopAllWithCallbacksCompletesAtOnceAndOnlyOnce) {
    AudioWorld w;
    w.AddClip("VO/a", 0.5);
    AudioController::PlayResource("VO/a", w.Mark("cb"));
    w.events.clear();
    AudioController::StopAll(true);
    EXPECT_EQ(w.events, (Events{"end", "end", "cb"}));
    // Running past the clip's 0.5 s shows that its timer does not call back a second time.
    w.harness.RunFor(1.0);
    EXPECT_EQ(w.events, (Events{"end", "end", "cb"}));
    EXPECT_EQ(w.PlayingCount(), 0);
}

TEST(AudioControllerTest, ListenerStoppingOnStartSilencesOldClipsAndTheNewOnePlays) {
    AudioWorld w;
    w.AddClip("VO/old", 2.0);
    w.AddClip("VO/new", 0.5);
    AudioController::PlayResource("VO/old", w.Mark("cb old"));
    // Subscribed after the old clip has started, so the listener first runs on the start of the
    // new one. It then calls StopAll from inside PlayResource, which must end the old clip but
    // spare the one being started.
    engine::ScopedConnection stopper =
        AudioController::audioStart.Subscribe([] { AudioController::StopAll(false); });
    auto fresh = AudioController::PlayResource("VO/new", w.Mark("cb new"));
    ASSERT_TRUE(fresh);
    w.harness.Step();
    EXPECT_EQ(w.PlayingCount(), 1);
    EXPECT_TRUE(fresh);
    stopper.Release();
    w.harness.RunFor(1.0);
    EXPECT_EQ(w.Count("cb new"), 1);
    EXPECT_EQ(w.Count("cb old"), 0);
}

TEST(AudioControllerTest, RemovedCallbackLetsTheClipEndWithoutAnyCall) {
    AudioWorld w;
    w.AddClip("VO/a", 0.5);
    auto resource = AudioController::PlayResource("VO/a", w.Mark("cb"));
    ASSERT_TRUE(resource);
    // Removing the callback silences the end events too, not just the caller's function, yet the
    // clip's object is still destroyed after its length.
    resource->RemoveCallback();
    w.events.clear();
    w.harness.RunFor(1.0);
    EXPECT_TRUE(w.events.empty());
    EXPECT_FALSE(resource);
}

TEST(AudioControllerTest, ControllerIsCreatedOnFirstUseAsParentOfPlayingClips) {
    AudioWorld w;
    w.AddClip("VO/a", 0.5);
    // Checked before anything calls PlayingCount, which goes through Instance() itself.
    // Subscribing to the static events, as AudioWorld does, must not create the controller.
    EXPECT_FALSE(AudioController::HasInstance());
    auto resource = AudioController::PlayResource("VO/a");
    ASSERT_TRUE(AudioController::HasInstance());
    EXPECT_EQ(resource->transform().parent(), &AudioController::Instance().transform());
    EXPECT_EQ(AudioController::Instance().gameObject().name(), "AudioController (Singleton)");
}

}  // namespace
