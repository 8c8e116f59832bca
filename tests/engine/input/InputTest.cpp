/*
 * Pushes raw touch and mouse events into the engine's Input service, steps the harness one frame
 * and checks what Input then shows. Events pushed before a step become visible in that frame,
 * except that a finger's press and release are spread over two frames so that neither is lost. Two
 * table-driven suites cover touch phases and button states, and single tests cover mouse position,
 * touch order, delta time and unknown buttons.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

struct Push {
    int finger;
    TouchPhase phase;
    Vector2 position;
};

// What one finger looks like after a frame; nullopt: no touch of that finger.
struct Seen {
    // When this is empty the test stops at the presence check, so position and delta of such a row
    // are not compared.
    std::optional<TouchPhase> phase;
    Vector2 position;
    Vector2 delta;
};

struct PhaseCase {
    // Also used as the suffix of the gtest name, so it must be unique within the suite and made of
    // letters and digits.
    std::string name;
    std::vector<std::vector<Push>> frames;  // events pushed before each frame
    std::vector<Seen> expected;             // finger 0 after each frame
};

// Returns a copy, so the result stays valid when the list of touches changes with the next step.
std::optional<engine::Touch> TouchOf(const Input& input, int finger) {
    for (const auto& t : input.touches()) {
        if (t.fingerId == finger)
            return t;
    }
    return std::nullopt;
}

// gtest finds this overload through the namespace of PhaseCase and prints the name on failure
// instead of the raw bytes of the struct.
void PrintTo(const PhaseCase& c, std::ostream* os) {
    *os << c.name;
}

class InputPhases : public testing::TestWithParam<PhaseCase> {};

TEST_P(InputPhases, FollowTheRawEventsFrameByFrame) {
    testing_support::EngineHarness harness;
    auto& input = harness.engine().GetService<Input>();
    const PhaseCase& c = GetParam();
    // The loop indexes both lists with the same f, so a row of unequal length has to stop here.
    ASSERT_EQ(c.frames.size(), c.expected.size());
    for (std::size_t f = 0; f < c.frames.size(); ++f) {
        for (const Push& p : c.frames[f])
            input.PushTouch(p.finger, p.phase, p.position);
        harness.Step();
        SCOPED_TRACE("frame " + std::to_string(f));
        const auto touch = TouchOf(input, 0);
        const Seen& want = c.expected[f];
        // Must be an ASSERT: past this line a present touch guarantees that want.phase has a value
        // to dereference.
        ASSERT_EQ(touch.has_value(), want.phase.has_value());
        if (!touch)
            continue;
        EXPECT_EQ(touch->phase, *want.phase);
        EXPECT_EQ(touch->position, want.position);
        EXPECT_EQ(touch->deltaPosition, want.delta);
    }
}

// The points differ on both axes, which makes the deltas easy to tell apart: B - A is (30, 40), C
// - A is (50, 50) and C - B is (20, 10).
const Vector2 A{100, 200};
const Vector2 B{130, 240};
const Vector2 C{150, 250};

// When one frame brings a second change of phase for a finger, it is shown a frame later: press
// and release give Began, then Ended with delta B - A. A release followed by a new press likewise
// gives Ended, then Began. Moves do not wait but merge, so A to B to C shows one Moved with delta
// C - A. A finger that never began produces no touch at all.
INSTANTIATE_TEST_SUITE_P(
    Touches, InputPhases,
    testing::Values(
        PhaseCase{"PressHoldMoveRelease",
                  {{{0, TouchPhase::Began, A}},
                   {},
                   {{0, TouchPhase::Moved, B}},
                   {{0, TouchPhase::Ended, B}},
                   {}},
                  {{TouchPhase::Began, A, {}},
                   {TouchPhase::Stationary, A, {}},
                   {TouchPhase::Moved, B, B - A},
                   {TouchPhase::Ended, B, {}},
                   {std::nullopt, {}, {}}}},
        PhaseCase{
            "PressAndReleaseInOneFrameAreSeenInTwo",
            {{{0, TouchPhase::Began, A}, {0, TouchPhase::Ended, B}}, {}, {}},
            {{TouchPhase::Began, A, {}}, {TouchPhase::Ended, B, B - A}, {std::nullopt, {}, {}}}},
        PhaseCase{
            "MovesWithinAFrameAddUp",
            {{{0, TouchPhase::Began, A}}, {{0, TouchPhase::Moved, B}, {0, TouchPhase::Moved, C}}},
            {{TouchPhase::Began, A, {}}, {TouchPhase::Moved, C, C - A}}},
        PhaseCase{"MoveToTheSamePointStaysStationary",
                  {{{0, TouchPhase::Began, A}}, {{0, TouchPhase::Moved, A}}},
                  {{TouchPhase::Began, A, {}}, {TouchPhase::Stationary, A, {}}}},
        PhaseCase{
            "CancelIsReportedOnceThenRemoved",
            {{{0, TouchPhase::Began, A}}, {{0, TouchPhase::Canceled, A}}, {}},
            {{TouchPhase::Began, A, {}}, {TouchPhase::Canceled, A, {}}, {std::nullopt, {}, {}}}},
        PhaseCase{
            "ReleaseThenNewPressInOneFrame",
            {{{0, TouchPhase::Began, A}},
             {{0, TouchPhase::Ended, A}, {0, TouchPhase::Began, C}},
             {}},
            {{TouchPhase::Began, A, {}}, {TouchPhase::Ended, A, {}}, {TouchPhase::Began, C, {}}}},
        PhaseCase{"MoveOfAnUnknownTouchIsIgnored",
                  {{{0, TouchPhase::Moved, A}}, {{0, TouchPhase::Ended, A}}},
                  {{std::nullopt, {}, {}}, {std::nullopt, {}, {}}}}),
    [](const auto& info) { return info.param.name; });

// Per frame: is "Fire1" down, is the primary button held, down, up.
struct ButtonFrame {
    std::vector<Push> pushes;
    // Kept apart from down, because a second finger triggers Fire1 again while the primary button
    // is already held.
    bool fireDown;
    bool held;
    bool down;
    bool up;
};

struct ButtonCase {
    std::string name;
    std::vector<ButtonFrame> frames;
};

void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class InputButtons : public testing::TestWithParam<ButtonCase> {};

TEST_P(InputButtons, Fire1AndThePrimaryButton) {
    testing_support::EngineHarness harness;
    auto& input = harness.engine().GetService<Input>();
    int f = 0;
    for (const ButtonFrame& frame : GetParam().frames) {
        for (const Push& p : frame.pushes)
            input.PushTouch(p.finger, p.phase, p.position);
        harness.Step();
        SCOPED_TRACE("frame " + std::to_string(f++));
        EXPECT_EQ(input.GetButtonDown("Fire1"), frame.fireDown);
        EXPECT_EQ(input.GetMouseButton(0), frame.held);
        EXPECT_EQ(input.GetMouseButtonDown(0), frame.down);
        EXPECT_EQ(input.GetMouseButtonUp(0), frame.up);
        // Neither the mouse press nor a finger counts as button 1, so this holds in every frame of
        // the table.
        EXPECT_FALSE(input.GetMouseButton(1));
    }
}

// Fingers share one primary button. It goes down with the first finger and up with the last: when
// finger 0 lifts while finger 1 rests, held stays true and up stays false until finger 1 lifts
// too.
INSTANTIATE_TEST_SUITE_P(
    Presses, InputButtons,
    testing::Values(
        ButtonCase{"MousePress",
                   {{{{Input::kMouseId, TouchPhase::Began, A}}, true, true, true, false},
                    {{}, false, true, false, false},
                    {{{Input::kMouseId, TouchPhase::Ended, A}}, false, false, false, true},
                    {{}, false, false, false, false}}},
        ButtonCase{"FingerActsAsPrimary",
                   {{{{0, TouchPhase::Began, A}}, true, true, true, false},
                    {{{0, TouchPhase::Ended, A}}, false, false, false, true}}},
        ButtonCase{"SecondFingerIsANewTouchButNotANewPress",
                   {{{{0, TouchPhase::Began, A}}, true, true, true, false},
                    {{{1, TouchPhase::Began, B}}, true, true, false, false},
                    {{{0, TouchPhase::Ended, A}}, false, true, false, false},
                    {{{1, TouchPhase::Ended, B}}, false, false, false, true}}},
        ButtonCase{"MovingDoesNotPressAgain",
                   {{{{0, TouchPhase::Began, A}}, true, true, true, false},
                    {{{0, TouchPhase::Moved, B}}, false, true, false, false}}}),
    [](const auto& info) { return info.param.name; });

// Finger 3 is still down when the mouse is pressed at C, so the last check shows that a pressed
// mouse goes before a finger that began earlier.
TEST(Input, MousePositionFollowsTheMouseThenTheFirstFinger) {
    testing_support::EngineHarness harness;
    auto& input = harness.engine().GetService<Input>();
    input.PushMousePosition(A);
    harness.Step();
    EXPECT_EQ(input.mousePosition(), A);
    input.PushTouch(3, TouchPhase::Began, B);
    harness.Step();
    EXPECT_EQ(input.mousePosition(), B);
    input.PushTouch(Input::kMouseId, TouchPhase::Began, C);
    harness.Step();
    EXPECT_EQ(input.mousePosition(), C);
}

// Finger 5 is pushed before finger 2, so a list sorted by id would fail here.
TEST(Input, TouchesKeepTheOrderTheyBeganIn) {
    testing_support::EngineHarness harness;
    auto& input = harness.engine().GetService<Input>();
    input.PushTouch(5, TouchPhase::Began, A);
    input.PushTouch(2, TouchPhase::Began, B);
    harness.Step();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 5);
    EXPECT_EQ(input.GetTouch(1).fingerId, 2);
}

TEST(Input, DeltaTimeCountsSinceTheLastChange) {
    testing_support::EngineHarness harness;
    auto& input = harness.engine().GetService<Input>();
    input.PushTouch(0, TouchPhase::Began, A);
    harness.Step(4);
    // The first of the four steps shows Began, so three frames have passed since that change.
    EXPECT_NEAR(input.GetTouch(0).deltaTime, 3 * harness.kFrame, 1e-5);
    input.PushTouch(0, TouchPhase::Moved, B);
    harness.Step();
    // The frame that shows the move still reports the whole time since the press, 3 + 1 frames.
    // Counting restarts from the move, which is why the next step gives a single frame.
    EXPECT_NEAR(input.GetTouch(0).deltaTime, 4 * harness.kFrame, 1e-5);
    harness.Step();
    EXPECT_NEAR(input.GetTouch(0).deltaTime, harness.kFrame, 1e-5);
}

TEST(Input, UnknownButtonNameIsAnErrorAndNeverPressed) {
    testing_support::EngineHarness harness;
    auto& input = harness.engine().GetService<Input>();
    // With a finger just pressed Fire1 would be down, so the false below comes from the unknown
    // name and not from a lack of input.
    input.PushTouch(0, TouchPhase::Began, A);
    harness.Step();
    EXPECT_FALSE(input.GetButtonDown("Jump"));
    EXPECT_TRUE(harness.log().Contains("Input button Jump is not set up"));
}

}  // namespace
