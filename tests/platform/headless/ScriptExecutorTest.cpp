/*
 * Runs short scripts through the real parser and executor against a host that only records, so
 * timing and touches can be checked without an app. The fixture parses the text, then advances the
 * executor once per frame until it stops, counting frames in the host. Each recorded touch carries
 * that count, which lets the tests turn script seconds into exact frame numbers. The host's
 * rectangles, log and failure switches play the part of the app, and the tests set them before or
 * during a run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "platform/headless/ScriptExecutor.h"

namespace platform {
namespace {

using engine::TouchPhase;
using engine::Vector2;

// At this rate a script second is 60 frames, the basis of the frame counts expected below.
constexpr float kFrame = 1.0f / 60.0f;

// One touch as the host received it, with the frame count at that moment.
struct PushedTouch {
    int frame;
    int fingerId;
    TouchPhase phase;
    Vector2 position;
};

// Records what the script does, frame by frame.
class RecordingHost : public ScriptHost {
  public:
    // The count is raised after the executor advances, so touches sent in the first advance carry
    // frame 0.
    void PushTouch(int fingerId, TouchPhase phase, Vector2 position) override {
        touches.push_back({frame, fingerId, phase, position});
    }
    // An object is active when it has an entry in rects, the same rule IsActive uses, so a test
    // shows or hides one by that entry alone.
    std::optional<engine::Rect> FindActiveRect(std::string_view name) override {
        const auto it = rects.find(std::string(name));
        if (it == rects.end())
            return std::nullopt;
        return it->second;
    }
    bool IsActive(std::string_view name) override { return rects.contains(std::string(name)); }
    bool LogContains(std::string_view text) override {
        for (const std::string& line : log) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }
    // The file is recorded even when the pick is refused.
    engine::Status Pick(const std::string& file) override {
        picked.push_back(file);
        return pickFails ? engine::Status(engine::Error{"no picker is open"}) : engine::Status{};
    }
    void RequestScreenshot(const std::string& file) override { screenshots.push_back(file); }
    std::vector<std::string> CheckLayout(float minTargetSide) override {
        layoutChecks.push_back(minTargetSide);
        return layoutProblems;
    }

    // Run raises this but does not reset it, so a second run in the same test goes on counting
    // unless the test sets it back to 0.
    int frame = 0;
    std::map<std::string, engine::Rect> rects;
    std::vector<std::string> log;
    std::vector<PushedTouch> touches;
    std::vector<std::string> picked;
    std::vector<std::string> screenshots;
    bool pickFails = false;
    std::vector<float> layoutChecks;
    std::vector<std::string> layoutProblems;
};

class ScriptExecutorTest : public ::testing::Test {
  protected:
    // Runs the script to its end, as the runtime does: advance, then "step" the frame.
    ScriptState Run(const std::string& text, int maxFrames = 10000) {
        auto script = ParseScript(text);
        EXPECT_TRUE(script.Ok()) << script.ErrorMessage();
        // The executor works on the fixture's host, so what one run records is still there in the
        // next. Replacing the old executor also drops its failure text.
        executor_.emplace(std::move(*script), host, kFrame);
        ScriptState state = ScriptState::Running;
        // The limit keeps a script that never ends from hanging the test; the state returned is
        // then still Running.
        while (host.frame < maxFrames) {
            state = executor_->AdvanceFrame();
            // Leaving before the count is raised means the advance that ends the script is not a
            // frame. That is why "wait 0" takes 0 frames.
            if (state != ScriptState::Running)
                break;
            ++host.frame;
            if (onFrame)
                onFrame(host.frame);
        }
        return state;
    }
    std::string Failure() const { return executor_->failure(); }

    RecordingHost host;
    std::function<void(int)> onFrame;

  private:
    // Kept after the run so that Failure can still read its text; calling Failure before a run is
    // not valid.
    std::optional<ScriptExecutor> executor_;
};

TEST_F(ScriptExecutorTest, WaitTakesItsSecondsInFrames) {
    struct Case {
        const char* script;
        int frames;
    };
    // Seconds times 60 gives the frames: 0.5 and 0.25 give 30 + 15 = 45. A wait adds no extra
    // frame of its own, so waits in a row simply add up.
    const Case cases[] = {
        {"wait 0\n", 0}, {"wait 1\n", 60}, {"wait 0.5\nwait 0.25\n", 45}, {"wait 0.1\n", 6}};
    for (const Case& c : cases) {
        host.frame = 0;
        EXPECT_EQ(Run(c.script), ScriptState::Finished) << c.script;
        EXPECT_EQ(host.frame, c.frames) << c.script;
    }
}

TEST_F(ScriptExecutorTest, TapPressesAndReleasesAtTheCentreOnSeparateFrames) {
    // The centre is (100 + 50 / 2, 200 + 40 / 2) = (125, 220). The wait of 0.05 s takes frames 0
    // to 2, so the press falls on frame 3.
    host.rects["HandleStart"] = {100, 200, 50, 40};
    ASSERT_EQ(Run("wait 0.05\ntap HandleStart\n"), ScriptState::Finished);
    ASSERT_EQ(host.touches.size(), 2u);
    EXPECT_EQ(host.touches[0].frame, 3);
    EXPECT_EQ(host.touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(host.touches[0].position, (Vector2{125, 220}));
    EXPECT_EQ(host.touches[1].frame, 4);
    EXPECT_EQ(host.touches[1].phase, TouchPhase::Ended);
    EXPECT_EQ(host.touches[1].position, (Vector2{125, 220}));
}

TEST_F(ScriptExecutorTest, LongPressHoldsForItsSeconds) {
    host.rects["imageSticker"] = {0, 0, 10, 10};
    ASSERT_EQ(Run("longpress imageSticker 0.5\n"), ScriptState::Finished);
    ASSERT_EQ(host.touches.size(), 2u);
    EXPECT_EQ(host.touches[1].frame - host.touches[0].frame, 30);
}

TEST_F(ScriptExecutorTest, DragMovesInEvenStepsFromStartToEnd) {
    // 0.0667 s is 4.002 frames and must count as 4, not 5. Each step then moves a quarter of the
    // way, (25, 50), and the release repeats the end point on a frame of its own.
    ASSERT_EQ(Run("drag 100 100 200 300 0.0667\n"), ScriptState::Finished);
    // Four frames of movement at 1/60 s, between the press and the release.
    const std::vector<std::pair<TouchPhase, Vector2>> expected{
        {TouchPhase::Began, {100, 100}}, {TouchPhase::Moved, {125, 150}},
        {TouchPhase::Moved, {150, 200}}, {TouchPhase::Moved, {175, 250}},
        {TouchPhase::Moved, {200, 300}}, {TouchPhase::Ended, {200, 300}}};
    ASSERT_EQ(host.touches.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(host.touches[i].frame, static_cast<int>(i)) << i;
        EXPECT_EQ(host.touches[i].fingerId, ScriptExecutor::kFirstFinger);
        EXPECT_EQ(host.touches[i].phase, expected[i].first) << i;
        EXPECT_NEAR(host.touches[i].position.x, expected[i].second.x, 1e-3) << i;
        EXPECT_NEAR(host.touches[i].position.y, expected[i].second.y, 1e-3) << i;
    }
}

TEST_F(ScriptExecutorTest, PinchAndTwistMoveTwoFingersAroundTheCentre) {
    struct Case {
        const char* script;
        float endDistance;
        float endAngleDegrees;
    };
    const float r = ScriptExecutor::kGestureRadius;
    // The fingers start two radii apart. A pinch multiplies that distance, so 2 gives 4r and 0.5
    // gives r at an unchanged angle, while a twist keeps 2r and changes only the angle.
    const Case cases[] = {{"pinch 500 800 2 0.1\n", 4 * r, 0},
                          {"pinch 500 800 0.5 0.1\n", r, 0},
                          {"twist 500 800 90 0.1\n", 2 * r, 90}};
    for (const Case& c : cases) {
        host.touches.clear();
        host.frame = 0;
        ASSERT_EQ(Run(c.script), ScriptState::Finished);
        // 0.1 s is 6 frames of movement; with the press and the release that makes 8 frames of two
        // touches each.
        ASSERT_EQ(host.touches.size(), 2u * 8u) << c.script;  // press, 6 moves, release
        // Both fingers are released in the last frame, so the last two touches hold the final
        // positions.
        const PushedTouch& a = host.touches[host.touches.size() - 2];
        const PushedTouch& b = host.touches.back();
        EXPECT_EQ(a.phase, TouchPhase::Ended);
        EXPECT_NE(a.fingerId, b.fingerId);
        // The point midway between the fingers must still be the centre named in the script.
        const Vector2 mid{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2};
        EXPECT_NEAR(mid.x, 500, 1e-3) << c.script;
        EXPECT_NEAR(mid.y, 800, 1e-3) << c.script;
        const float dx = a.position.x - b.position.x;
        const float dy = a.position.y - b.position.y;
        EXPECT_NEAR(std::hypot(dx, dy), c.endDistance, 1e-2) << c.script;
        EXPECT_NEAR(std::atan2(dy, dx) * 180 / 3.14159265f, c.endAngleDegrees, 1e-2) << c.script;
        // The first two touches are the presses, which must start two radii apart whatever the
        // gesture.
        EXPECT_NEAR(std::hypot(host.touches[0].position.x - host.touches[1].position.x,
                               host.touches[0].position.y - host.touches[1].position.y),
                    2 * r, 1e-3)
            << c.script;
    }
}

TEST_F(ScriptExecutorTest, RawTouchesTakeOneFrameEach) {
    ASSERT_EQ(Run("touch down 4 10 20\ntouch move 4 15 25\ntouch up 4 15 25\n"),
              ScriptState::Finished);
    ASSERT_EQ(host.touches.size(), 3u);
    const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(host.touches[i].frame, i);
        EXPECT_EQ(host.touches[i].fingerId, 4);
        EXPECT_EQ(host.touches[i].phase, phases[i]);
    }
}

TEST_F(ScriptExecutorTest, ExpectLogSeesLinesWrittenWhileTheTapWasHandled) {
    host.rects["button"] = {0, 0, 10, 10};
    // The app reacts to the release in the frame it is sent.
    onFrame = [this](int frame) {
        // The count was raised before this call, so a release sent in the frame just run carries
        // frame - 1. Without that test the line would be logged again on each later frame.
        if (!host.touches.empty() && host.touches.back().phase == TouchPhase::Ended &&
            host.touches.back().frame == frame - 1)
            host.log.push_back("[info] demo button clicked");
    };
    EXPECT_EQ(Run("tap button\nexpect-log demo button clicked\n"), ScriptState::Finished);
    // The log still holds the line from the first run, but it lacks "pressed twice", so the text
    // must match and not just any line exist. The check fails at once, without reaching the last
    // wait.
    EXPECT_EQ(Run("wait 0.1\nexpect-log demo button pressed twice\nwait 5\n"), ScriptState::Failed);
    EXPECT_EQ(Failure(),
              "script:2: expect-log demo button pressed twice (no log line contains it)");
}

TEST_F(ScriptExecutorTest, FailuresNameTheirLineAndStopTheScript) {
    host.rects["shown"] = {0, 0, 1, 1};
    struct Case {
        const char* script;
        const char* failure;
    };
    const Case cases[] = {
        {"expect-active shown\nexpect-active hidden\n",
         "script:2: expect-active hidden (not active)"},
        {"expect-inactive hidden\nexpect-inactive shown\n",
         "script:2: expect-inactive shown (active)"},
        {"# start\ntap missing\n", "script:2: tap missing (no active object named 'missing')"},
        {"longpress missing 1\n",
         "script:1: longpress missing 1 (no active object named 'missing')"},
    };
    for (const Case& c : cases) {
        host.touches.clear();
        EXPECT_EQ(Run(c.script), ScriptState::Failed) << c.script;
        EXPECT_EQ(Failure(), c.failure);
        // A missing target is found before the press, so no finger is left down.
        EXPECT_TRUE(host.touches.empty());
    }
}

TEST_F(ScriptExecutorTest, PickHandsTheFileOverAndFailsWhenRefused) {
    EXPECT_EQ(Run("pick photo.jpg\n"), ScriptState::Finished);
    // One entry shows that the file was handed over once, with its name unchanged.
    EXPECT_EQ(host.picked, std::vector<std::string>{"photo.jpg"});
    host.pickFails = true;
    EXPECT_EQ(Run("pick other.jpg\n"), ScriptState::Failed);
    // The reason in brackets is the host's own error text.
    EXPECT_EQ(Failure(), "script:1: pick other.jpg (no picker is open)");
}

TEST_F(ScriptExecutorTest, CheckLayoutFailsWithTheCountAndTheFirstProblem) {
    EXPECT_EQ(Run("check-layout\ncheck-layout 126\n"), ScriptState::Finished);
    // Without a number the check passes 0 to the host as its minimum size.
    EXPECT_EQ(host.layoutChecks, (std::vector<float>{0.0f, 126.0f}));
    // Only the first problem is quoted, but the count covers both.
    host.layoutProblems = {"'a' lies partly off screen", "'b' overlaps 'c'"};
    EXPECT_EQ(Run("wait 0.1\ncheck-layout\nwait 1\n"), ScriptState::Failed);
    EXPECT_EQ(Failure(),
              "script:2: check-layout (2 layout problems, the first: 'a' lies partly off screen)");
}

TEST_F(ScriptExecutorTest, ScreenshotWaitsForTheNextFrame) {
    host.frame = 0;
    EXPECT_EQ(Run("screenshot a.png\n"), ScriptState::Finished);
    EXPECT_EQ(host.screenshots, std::vector<std::string>{"a.png"});
    // The request uses up one frame even as the last command, so a frame still runs after it and
    // the picture can be taken before the script ends.
    EXPECT_EQ(host.frame, 1);
}

TEST_F(ScriptExecutorTest, QuitEndsBeforeLaterCommands) {
    // The wait takes 3 frames and quit adds none. The check after it would fail if it ran, so a
    // finished state proves that it was skipped.
    EXPECT_EQ(Run("wait 0.05\nquit\nexpect-active nothing\nwait 10\n"), ScriptState::Finished);
    EXPECT_EQ(host.frame, 3);
}

}  // namespace
}  // namespace platform
