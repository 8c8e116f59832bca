/*
 * Tests how the main controller starts up, checks analytics and swaps module scenes beside the
 * main scene. Most tests load the main scene in a ModuleWorld, wait with Settle for the Start
 * module, then request a mode and compare the loaded scenes with the world's journal of cleanups,
 * starts and presses. The current mode and the loaded scene are checked apart, because a dropped
 * request changes the first and not the second. The last test needs only a controller with a voice
 * source.
 */
#include <gtest/gtest.h>

#include "app/shell/Analytics.h"
#include "app/shell/MainModel.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/Engine.h"
#include "engine/storage/Files.h"
#include "tests/app/shell/ModuleWorld.h"

using app::AppMode;
using app::MainModel;
using app_test::ModuleWorld;
using Names = std::vector<std::string>;

namespace {

// Flushes first so that events still held by the client reach the file. A file that cannot be read
// gives an empty string, so a search in it finds nothing.
std::string EventLog(ModuleWorld& w) {
    app::CurrentAnalyticsClient().Flush();
    auto text = engine::Files::ReadText(w.data / "analytics" / "events.jsonl");
    return text ? text.Value() : std::string();
}

TEST(MainControllerTest, FirstChangeAfterStartUpOnlySweepsThenLoadsStart) {
    ModuleWorld w;
    int sweeps = 0;
    // Counts sweeps from before the main scene loads. The first change has no module to clean up
    // and no scene to unload, yet it is expected to sweep once.
    engine::ScopedConnection sweeper = w.harness.engine().AddAssetSweeper([&] { ++sweeps; });
    w.LoadMain();
    ASSERT_TRUE(w.Settle());
    EXPECT_TRUE(w.Loaded("Start"));
    EXPECT_EQ(w.Active()->label, "Start");
    EXPECT_EQ(MainModel::Instance().CurrentMode(), AppMode::START);
    EXPECT_EQ(w.main().CurrentLoadedSceneName(), "Start");
    EXPECT_EQ(sweeps, 1);
    EXPECT_TRUE(w.journal.cleanups.empty());
    EXPECT_FALSE(w.harness.log().Contains(engine::LogLevel::Error, "Scene to unload"));
    // Modules load beside the main scene, which stays the active one.
    EXPECT_EQ(w.harness.engine().scenes().activeScene()->name(), "MainScene");
}

TEST(MainControllerTest, AvailableAnalyticsIsEnabledAndHearsTheStart) {
    ModuleWorld w;
    w.LoadMain();
    ASSERT_TRUE(w.Settle());
    EXPECT_TRUE(w.harness.log().Contains(engine::LogLevel::Info, "Enabling data collection."));
    EXPECT_TRUE(w.main().analyticsInitialized);
    EXPECT_EQ(w.main().dependencyStatus, platform::DependencyStatus::Available);
    // Logs the event a second time by hand; start-up has already logged it once.
    w.main().LogStartEvent();
    EXPECT_TRUE(w.harness.log().Contains(engine::LogLevel::Info, "logging start event"));
    const std::string events = EventLog(w);
    std::size_t progress = 0;
    for (std::size_t at = events.find("\"progress\""); at != std::string::npos;
         at = events.find("\"progress\"", at + 1)) {
        ++progress;
    }
    EXPECT_EQ(progress, 2u) << "once from start-up, once from LogStartEvent\n" << events;
}

TEST(MainControllerTest, UnavailableAnalyticsLogsTheStatusAndStillLoadsStart) {
    // Switched off on purpose the status is information; an event log that cannot be
    // written (a file where its folder belongs) is an error.
    struct Case {
        const char* name;
        bool analytics;
        engine::LogLevel level;
        engine::LogLevel notAt;
    };
    using engine::LogLevel;
    for (const Case& c : {Case{"switched off", false, LogLevel::Info, LogLevel::Error},
                          Case{"log not writable", true, LogLevel::Error, LogLevel::Info}}) {
        SCOPED_TRACE(c.name);
        ModuleWorld w(c.analytics);
        // A plain file takes the place of the folder in both cases. It makes the second case fail,
        // and in the first it makes no difference because analytics is off.
        ASSERT_TRUE(engine::Files::Write(w.data / "analytics", std::string("in the way")));
        w.LoadMain();
        ASSERT_TRUE(w.Settle());
        EXPECT_TRUE(w.Loaded("Start"));
        const char* const line = "Could not resolve all analytics dependencies: 7";
        // The same line is expected once at one level and not at all at the other, so the two
        // reasons differ by level alone.
        EXPECT_EQ(w.harness.log().Count(c.level, line), 1);
        EXPECT_EQ(w.harness.log().Count(c.notAt, line), 0);
        EXPECT_FALSE(w.main().analyticsInitialized);
        w.main().LogStartEvent();
        EXPECT_FALSE(w.harness.log().Contains("logging start event"));
        EXPECT_FALSE(engine::Files::Exists(w.data / "analytics" / "events.jsonl"));
    }
}

TEST(MainControllerTest, NoModuleLoadsBeforeTheAnalyticsCheckAnswers) {
    ModuleWorld w;
    w.LoadMain();
    w.harness.engine().mainThread().Drain();  // nothing posted can run before the check
    EXPECT_FALSE(w.main().ModuleIsLoading());
    EXPECT_EQ(MainModel::Instance().CurrentMode(), AppMode::NONE);
}

TEST(MainControllerTest, SecondRequestInTheSameFrameIsDroppedButSetsTheMode) {
    ModuleWorld w;
    w.LoadMain();
    ASSERT_TRUE(w.Settle());
    // Neither request has had a frame yet. The first decides the scene and the second still
    // overwrites the mode, so the mode reads ACTIVITY while Landing is what loads.
    w.main().LoadSceneForMode(AppMode::LANDING);
    w.main().LoadSceneForMode(AppMode::ACTIVITY);
    EXPECT_EQ(MainModel::Instance().CurrentMode(), AppMode::ACTIVITY);
    ASSERT_TRUE(w.Settle());
    EXPECT_TRUE(w.Loaded("Landing"));
    EXPECT_FALSE(w.Loaded("Activity"));
    EXPECT_FALSE(w.Loaded("Start"));
    EXPECT_EQ(w.journal.cleanups, Names{"Start"});
    w.harness.RunFor(0.5);
    EXPECT_FALSE(w.Loaded("Activity")) << "the dropped request never comes back";
}

TEST(MainControllerTest, RequestDuringAChangeIsDropped) {
    ModuleWorld w;
    w.LoadMain();
    ASSERT_TRUE(w.Settle());
    w.main().LoadSceneForMode(AppMode::LANDING);
    // After one step the change is half done: Landing is built at the end of that frame, but its
    // module registers only in the next, so ModuleIsLoading is still true.
    w.harness.Step();
    ASSERT_TRUE(w.main().ModuleIsLoading());
    w.main().LoadSceneForMode(AppMode::ACTIVITY);
    ASSERT_TRUE(w.Settle());
    EXPECT_TRUE(w.Loaded("Landing"));
    EXPECT_FALSE(w.Loaded("Activity"));
}

// Frame by frame: the old module is cleaned up on the frame after the request and still
// draws in it; at that frame's end its scene goes, the sweep runs and the new scene is built,
// and the new module starts on the next frame.
TEST(MainControllerTest, AChangeCleansUpThenSwapsTheScenesAtOneFrameEndAndStartsTheModule) {
    ModuleWorld w;
    w.LoadMain();
    ASSERT_TRUE(w.Settle());
    std::vector<Names> scenesAtSweep;
    // Notes the names of the loaded scenes at each sweep. MainScene alone means that Start has
    // already gone and Landing has not been built yet.
    engine::ScopedConnection sweeper = w.harness.engine().AddAssetSweeper([&] {
        scenesAtSweep.push_back({});
        for (const auto& scene : w.harness.engine().scenes().loadedScenes())
            scenesAtSweep.back().push_back(scene->name());
    });
    bool startDrawn = false;
    // Overwritten on every render, so after the first step it tells whether Start was still loaded
    // when that frame was drawn.
    engine::ScopedConnection render = w.harness.engine().OnStage(
        engine::FrameStage::Render, [&] { startDrawn = w.Loaded("Start"); });
    w.main().LoadSceneForMode(AppMode::LANDING);

    w.harness.Step();
    EXPECT_EQ(w.journal.cleanups, Names{"Start"});
    EXPECT_EQ(w.main().ActiveModule(), nullptr);
    EXPECT_TRUE(startDrawn) << "the old scene still draws this frame";
    EXPECT_EQ(scenesAtSweep, std::vector<Names>{Names{"MainScene"}})
        << "one sweep, after the unload and before the load";
    EXPECT_FALSE(w.Loaded("Start"));
    EXPECT_TRUE(w.Loaded("Landing"));
    EXPECT_TRUE(w.main().ModuleIsLoading());

    w.harness.Step();
    ASSERT_NE(w.Active(), nullptr);
    EXPECT_EQ(w.Active()->label, "Landing");
    EXPECT_FALSE(w.main().ModuleIsLoading());
    EXPECT_EQ(w.main().CurrentLoadedSceneName(), "Landing");
}

TEST(MainControllerTest, SameModeAgainLoadsAFreshModule) {
    ModuleWorld w;
    w.LoadMain();
    ASSERT_TRUE(w.Settle());
    // A handle turns empty when its object is destroyed, so the old module can be tested
    // afterwards where a raw pointer would dangle.
    engine::Handle<app_test::TestModule> first = w.Active();
    w.main().LoadSceneForMode(AppMode::START);
    ASSERT_TRUE(w.Settle());
    EXPECT_FALSE(first) << "the old module went with its scene";
    EXPECT_EQ(w.Active()->label, "Start");
    EXPECT_EQ(w.journal.cleanups, Names{"Start"});
    EXPECT_EQ(w.journal.postStarts, (Names{"Start", "Start"}));
}

TEST(MainControllerTest, NoneModeIsAnErrorAndChangesNothing) {
    ModuleWorld w;
    w.LoadMain();
    ASSERT_TRUE(w.Settle());
    // NONE has no scene, so the request is refused before the mode is set. A request dropped
    // because a change is running does set it.
    w.main().LoadSceneForMode(AppMode::NONE);
    EXPECT_TRUE(w.harness.log().Contains(engine::LogLevel::Error, "No scene for app mode 0"));
    EXPECT_EQ(MainModel::Instance().CurrentMode(), AppMode::START);
    EXPECT_FALSE(w.main().ModuleIsLoading());
}

TEST(MainControllerTest, ModuleOpenedAloneFallsBackToTheMainSceneWithoutPostStart) {
    ModuleWorld w;
    // No main controller exists here, so the module's Start stops at CheckForMainScene and never
    // touches the heads-up bar.
    w.harness.engine().scenes().LoadSceneNow("Activity", engine::LoadSceneMode::Single);
    w.harness.Step(3);
    EXPECT_TRUE(w.Loaded("MainScene"));
    EXPECT_FALSE(w.Loaded("Activity"));
    EXPECT_TRUE(w.journal.postStarts.empty());
    EXPECT_EQ(w.journal.cleanups, Names{"Activity"}) << "cleanup runs, doing nothing";
}

TEST(MainControllerTest, UnloadingAModuleWhoseSequencePlaysStopsAllAudio) {
    ModuleWorld w;
    // Has to be set before the main scene loads, because the builder compares it with the scene's
    // name while building.
    w.playSequenceIn = "Start";
    w.AddClip("VO/other", 5.0);
    w.LoadMain();
    ASSERT_TRUE(w.Settle());
    w.harness.Step();
    ASSERT_TRUE(w.Active()->sequence() && w.Active()->sequence()->IsPlaying());
    app::AudioController::PlayResource("VO/other");
    ASSERT_EQ(w.PlayingCount(), 2);
    // Forgets the events so far, so that the ends counted below belong to the change. Both clips
    // last 5 seconds, far longer than the change, so neither runs out by itself.
    w.events.clear();
    w.main().LoadSceneForMode(AppMode::LANDING);
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.PlayingCount(), 0);
    EXPECT_EQ(w.Count("end"), 2) << "both clips were stopped";
}

// The old module's scene lives on from its cleanup to the end of that frame; a press in
// between (here from the tweens, after the change's step) must not reach it.
TEST(MainControllerTest, PressAfterTheModuleIsCleanedUpDoesNotReachIt) {
    ModuleWorld w;
    w.LoadMain();
    ASSERT_TRUE(w.Settle());
    app::HUDController& hud = *app::HUDController::Instance;
    hud.m_homeButton->onClick.Invoke();
    // The journal holds the module's label and the number of the flag, and 4 is the home button.
    ASSERT_EQ(w.journal.presses, Names{"Start 4"});

    w.main().LoadSceneForMode(AppMode::LANDING);
    engine::Handle<app_test::TestModule> leaving = w.Active();
    bool pressedWhileLeaving = false;
    engine::ScopedConnection press = w.harness.engine().OnStage(engine::FrameStage::Tweens, [&] {
        // Presses once, and only in the gap: no active module means the cleanup has run, and a
        // live handle means the old scene is still there.
        if (pressedWhileLeaving || w.main().ActiveModule() || !leaving)
            return;
        pressedWhileLeaving = true;
        hud.m_homeButton->onClick.Invoke();
    });
    // Ends after the frame in which the module was let go, which is the frame the press above has
    // to fall in.
    while (w.main().ActiveModule())
        w.harness.Step();
    ASSERT_TRUE(pressedWhileLeaving) << "cleaned up, its scene not yet unloaded";
    EXPECT_EQ(w.journal.presses, Names{"Start 4"});
    ASSERT_TRUE(w.Settle());
    // The same button now reaches Landing, whose own request for the bar set a new handler.
    hud.m_homeButton->onClick.Invoke();
    EXPECT_EQ(w.journal.presses, (Names{"Start 4", "Landing 4"}));
}

TEST(MainControllerTest, AboutPanelStartsHiddenAndOpensAndCloses) {
    ModuleWorld w;
    w.LoadMain();
    // One frame is enough, since the panel belongs to the main scene and no module is needed.
    w.harness.Step();
    app::AboutScreen& about = *w.main().m_aboutScreen;
    EXPECT_FALSE(about.gameObject().activeSelf());
    // BuildMain leaves the links switched off, so something at start-up has to turn them on. The
    // own switch is read here because the hidden panel keeps them out of the active hierarchy.
    EXPECT_TRUE(about.AndroidLinks->activeSelf());
    // The second round shows that closing the panel leaves it able to open again.
    for (int round = 0; round < 2; ++round) {
        w.main().ShowAboutScreen();
        EXPECT_TRUE(about.gameObject().activeInHierarchy());
        EXPECT_TRUE(about.AndroidLinks->activeInHierarchy());
        about.backButton->onClick.Invoke();
        EXPECT_FALSE(about.gameObject().activeSelf());
    }
}

}  // namespace

namespace {

TEST(MainControllerVoiceTest, PlayVOStartsTheClipFromTheBeginningAndStopVOEndsIt) {
    // No scene is loaded and only the voice source is set, so the controller must not need its
    // other references to play or stop a line.
    app_test::ShellWorld w;
    w.AddClip("VO/line", 2.0);
    engine::GameObject* root = w.harness.CreateObject("MainController");
    auto* controller = root->AddComponent<app::MainController>();
    controller->m_voSource = engine::GameObject::Create("m_voSource", &root->transform())
                                 ->AddComponent<engine::AudioSourceComponent>();
    engine::AudioSourceComponent& source = *controller->m_voSource;
    const engine::AudioClipPtr clip = w.LoadClip("VO/line");

    controller->playVO(clip);
    EXPECT_EQ(source.clip(), clip);
    EXPECT_TRUE(source.isPlaying());
    w.harness.RunFor(0.5);
    EXPECT_GT(source.time(), 0.4);
    // Plays the same clip while it is still running. Its time drops from above 0.4 to below 0.05,
    // so the call restarts the clip instead of letting it go on.
    controller->playVO(clip);
    EXPECT_LT(source.time(), 0.05) << "played again from the start";
    controller->stopVO();
    EXPECT_FALSE(source.isPlaying());
    // Stopping a source that is already silent has to be harmless.
    controller->stopVO();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(w.events.empty()) << "the voice source is not the audio controller";
}

}  // namespace
