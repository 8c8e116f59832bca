/*
 * Plays scripted finger traces into a bare GestureHost and compares the states that tap, long
 * press and pan recognizers report. A trace is a list of touch frames 1/60 s apart, so frame
 * counts stand for durations and the expected state lists follow from them. The first test crosses
 * four traces with four recognizers; the others count single updates, where one frame more or less
 * in a trace changes the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gestures/LongPressGestureRecognizer.h"
#include "engine/gestures/PanGestureRecognizer.h"
#include "engine/gestures/TapGestureRecognizer.h"
#include "tests/engine/gestures/TouchTrace.h"

using namespace engine;
using gesture_test::Collapsed;
using gesture_test::StateRecord;
using gesture_test::TouchTrace;

namespace {

using S = GestureState;

const Vector2 kPoint{500, 500};

// The finger is down for four frames before the lift. The 40 empty frames after it, about 0.67 s,
// give a recognizer that waits for a second tap time to give up and report Failed.
TouchTrace QuickTap() {
    return TouchTrace().Down(0, kPoint).Hold(3).Up(0).Hold(40);
}
// The second press comes nine frames, 0.15 s, after the first lift, which must be soon enough for
// a two-tap recognizer to join both.
TouchTrace DoubleTap() {
    return TouchTrace().Down(0, kPoint).Hold(3).Up(0).Hold(8).Down(0, kPoint).Hold(3).Up(0).Hold(
        40);
}
// The lift comes 61 frames after the press, a little over one second, which has to exceed the
// default press duration.
TouchTrace LongHold() {
    return TouchTrace().Down(0, kPoint).Hold(60).Up(0).Hold(2);
}
// Covers 300 units in 20 steps of 15, enough for a pan to begin and for taps and long presses to
// fail.
TouchTrace Drag() {
    return TouchTrace().Down(0, kPoint).Move(0, {800, 500}, 20).Up(0).Hold(2);
}

enum class Kind { Tap, DoubleTap, LongPress, Pan };

std::shared_ptr<GestureRecognizer> Make(Kind kind) {
    switch (kind) {
        case Kind::Tap:
            return std::make_shared<TapGestureRecognizer>();
        case Kind::DoubleTap: {
            auto tap = std::make_shared<TapGestureRecognizer>();
            tap->numberOfTapsRequired = 2;
            return tap;
        }
        case Kind::LongPress:
            return std::make_shared<LongPressGestureRecognizer>();
        case Kind::Pan:
            return std::make_shared<PanGestureRecognizer>();
    }
    return nullptr;
}

TEST(RecognizerTraceTest, EachRecognizerTellsTapDoubleTapLongPressAndDragApart) {
    struct Case {
        std::string trace;
        // A builder rather than a finished trace, because Play uses up the frames of a trace and
        // each case needs a fresh one.
        TouchTrace (*build)();
        Kind kind;
        std::vector<S> expected;
    };
    const std::vector<S> none;
    const std::vector<S> recognised{S::Ended, S::Possible};
    const std::vector<S> failed{S::Failed, S::Possible};
    const std::vector<S> continuous{S::Began, S::Executing, S::Ended, S::Possible};
    const Case cases[] = {
        {"tap", QuickTap, Kind::Tap, recognised},
        {"tap", QuickTap, Kind::DoubleTap, failed},
        {"tap", QuickTap, Kind::LongPress, failed},
        {"tap", QuickTap, Kind::Pan, none},
        {"double tap", DoubleTap, Kind::Tap, {S::Ended, S::Possible, S::Ended, S::Possible}},
        {"double tap", DoubleTap, Kind::DoubleTap, recognised},
        {"double tap",
         DoubleTap,
         Kind::LongPress,
         {S::Failed, S::Possible, S::Failed, S::Possible}},
        {"double tap", DoubleTap, Kind::Pan, none},
        {"long hold", LongHold, Kind::Tap, failed},
        {"long hold", LongHold, Kind::DoubleTap, failed},
        {"long hold", LongHold, Kind::LongPress, continuous},
        {"long hold", LongHold, Kind::Pan, none},
        {"drag", Drag, Kind::Tap, failed},
        {"drag", Drag, Kind::DoubleTap, failed},
        {"drag", Drag, Kind::LongPress, failed},
        {"drag", Drag, Kind::Pan, continuous},
    };
    for (const Case& c : cases) {
        GestureHost host;
        auto gesture = Make(c.kind);
        StateRecord record;
        record.Attach(*gesture);
        host.AddGesture(gesture);
        c.build().Play(host);
        // Collapsed turns the run of Executing reports into one entry, so the table need not
        // depend on how many frames a trace holds.
        EXPECT_EQ(Collapsed(record.states), c.expected)
            << c.trace << " on recognizer kind " << static_cast<int>(c.kind);
        // This also holds for the rows that expect no reports: the recognizer never left Possible.
        EXPECT_EQ(gesture->State(), S::Possible) << c.trace;
    }
}

TEST(RecognizerTraceTest, LongPressBeginsAfterItsDurationAndExecutesEveryHeldUpdate) {
    GestureHost host;
    auto press = std::make_shared<LongPressGestureRecognizer>();
    // Shorter than one frame (about 0.0167 s), so the first still frame after the press already
    // satisfies it.
    press->minimumPressDuration = 0.01f;
    StateRecord record;
    record.Attach(*press);
    host.AddGesture(press);

    // Down, four still frames, five moving frames, lift.
    TouchTrace().Down(0, kPoint).Hold(4).Move(0, {600, 500}, 5).Up(0).Play(host);

    std::vector<S> expected{S::Began};
    // The first of the four still frames gives Began, which leaves three for Executing, and the
    // five moving frames add theirs: eight in all. Movement after Began no longer makes the press
    // fail.
    expected.insert(expected.end(), 3 + 5, S::Executing);
    expected.push_back(S::Ended);
    EXPECT_EQ(record.states, expected);
}

TEST(RecognizerTraceTest, LongPressThatMovesTooEarlyFailsAndWaitsForTheLift) {
    GestureHost host;
    auto press = std::make_shared<LongPressGestureRecognizer>();
    StateRecord record;
    record.Attach(*press);
    host.AddGesture(press);

    TouchTrace trace;
    trace.Down(0, kPoint).Move(0, {540, 500}, 2).Hold(60);
    trace.Play(host);
    // The finger moves 40 units before the press duration has passed, then rests for a second.
    // That rest would be long enough for a press, yet nothing follows Failed because the trace has
    // no lift.
    EXPECT_EQ(record.states, std::vector<S>{S::Failed});
    EXPECT_EQ(press->State(), S::Failed);
}

TEST(RecognizerTraceTest, PanReportsFocusAndTouchCountChanges) {
    GestureHost host;
    auto pan = std::make_shared<PanGestureRecognizer>();
    pan->maximumNumberOfTouches = 2;
    struct Update {
        int touches;
        bool changed;
        Vector2 focus;
    };
    std::vector<Update> updates;
    pan->stateUpdated = [&updates](GestureRecognizer& g) {
        if (g.State() != S::Executing)
            return;
        auto& p = static_cast<PanGestureRecognizer&>(g);
        updates.push_back({p.TouchCount(), p.TouchCountChanged(), p.FocusPosition()});
    };
    host.AddGesture(pan);

    TouchTrace trace;
    trace.Down(0, {100, 100}).Move(0, {140, 100}, 4);  // begins on the first move
    trace.Down(1, {340, 500});
    // Both positions are copied before the move, since t runs over the whole stroke. Reading
    // PositionOf inside the lambda would add the offset to places that had already moved.
    const Vector2 f0 = trace.PositionOf(0);
    const Vector2 f1 = trace.PositionOf(1);
    trace.MoveAll(2, [&](int id, float t) { return (id == 0 ? f0 : f1) + Vector2{20, 0} * t; });
    trace.Up(1).Move(0, {200, 100}, 2).Up(0);
    trace.Play(host);

    // The first of four moves is Began, so three updates remain. The second finger's landing gives
    // {2, true} and its two moves {2, false}; its lift gives {1, true} and the last two moves {1,
    // false}. The final lift is Ended and is not recorded.
    const std::vector<std::pair<int, bool>> expected{{1, true}, {1, false}, {1, false},
                                                     {2, true}, {2, false}, {2, false},
                                                     {1, true}, {1, false}, {1, false}};
    ASSERT_EQ(updates.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(updates[i].touches, expected[i].first) << "update " << i;
        EXPECT_EQ(updates[i].changed, expected[i].second) << "update " << i;
    }
    EXPECT_EQ(updates[3].focus, Vector2(240, 300));  // centre of (140, 100) and (340, 500)
    EXPECT_EQ(updates[5].focus, Vector2(260, 300));
    EXPECT_EQ(updates[6].focus, Vector2(160, 100));  // the lifted finger no longer counts
    EXPECT_EQ(pan->FocusPosition(), Vector2(200, 100));
    EXPECT_EQ(pan->State(), S::Ended);
}

}  // namespace
