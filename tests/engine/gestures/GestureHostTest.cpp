/*
 * Plays scripted touches into a gesture host and checks which states its recognizers report, in
 * which order and with which hits. A TouchTrace builds the finger movements and plays them as
 * updates of the host, which passes them to the registered pan and tap recognizers; their
 * stateUpdated callbacks fill the records that the tests compare. The order of registration
 * matters in several tests, because an earlier recognizer can begin first and block a later one.
 * Tests own the recognizers through shared pointers, and the host drops one when its owner lets
 * go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/gestures/PanGestureRecognizer.h"
#include "engine/gestures/TapGestureRecognizer.h"
#include "tests/engine/gestures/TouchTrace.h"

using namespace engine;
using gesture_test::Collapsed;
using gesture_test::StateRecord;
using gesture_test::TouchTrace;

namespace {

using S = GestureState;

// What an undisturbed drag reports. It is compared with collapsed records, in which the many
// updates while executing count as one.
const std::vector<S> kFullPan{S::Began, S::Executing, S::Ended, S::Possible};

TouchTrace DragFrom(Vector2 from, Vector2 to) {
    TouchTrace trace;
    // The hold after the lift adds time in which the gesture can go back to Possible, the last
    // state expected of a full pan.
    trace.Down(0, from).Move(0, to, 10).Up(0).Hold(1);
    return trace;
}

TEST(GestureHostTest, RegionLetsOnlyTouchesThatBeginInsideThrough) {
    struct Case {
        std::string name;
        Vector2 from, to;
        std::vector<S> expected;
    };
    // A touch is judged by where it begins, against the border at x = 500. Starting at 300 lets it
    // through for good, even when it moves to 700; starting at 700 shuts it out, even when it
    // comes in to 300.
    const Case cases[] = {
        {"begins inside, leaves", {300, 500}, {700, 500}, kFullPan},
        {"begins outside, enters", {700, 500}, {300, 500}, {}},
        {"stays outside", {700, 500}, {900, 500}, {}},
    };
    for (const Case& c : cases) {
        // A new host for each case, so that no touch or state carries over from the one before.
        GestureHost host;
        auto pan = std::make_shared<PanGestureRecognizer>();
        pan->region = [](Vector2 p) { return p.x < 500.0f; };
        StateRecord record;
        record.Attach(*pan);
        host.AddGesture(pan);
        DragFrom(c.from, c.to).Play(host);
        EXPECT_EQ(Collapsed(record.states), c.expected) << c.name;
        if (!c.expected.empty()) {
            // The focus follows the finger past the border, so in the first case it ends at x =
            // 700, outside the region.
            EXPECT_EQ(pan->FocusPosition(), c.to) << c.name;
        }
    }
}

TEST(GestureHostTest, ResetGestureIgnoresItsTouchesUntilTheyEnd) {
    GestureHost host;
    auto pan = std::make_shared<PanGestureRecognizer>();
    // Leaves room for a second finger, so that its being ignored below comes from the reset and
    // not from the limit.
    pan->maximumNumberOfTouches = 2;
    StateRecord record;
    bool resetNext = true;
    pan->stateUpdated = [&](GestureRecognizer& g) {
        record.states.push_back(g.State());
        // Resets only the first time, so the fresh drag at the end can run its full course.
        if (g.State() == S::Began && resetNext) {
            resetNext = false;
            g.Reset();
        }
    };
    host.AddGesture(pan);

    // Reset at its beginning; then the finger goes on and a second finger joins.
    TouchTrace trace;
    trace.Down(0, {100, 100}).Move(0, {300, 100}, 10).Down(1, {500, 500}).Move(1, {600, 500}, 10);
    // The returned time is handed to the next Play, so that the host's clock goes on instead of
    // starting again.
    float time = trace.Play(host);
    // The reset itself is not reported: Began is the only entry although the state is Possible
    // again.
    EXPECT_EQ(record.states, std::vector<S>{S::Began});
    EXPECT_EQ(pan->State(), S::Possible);
    EXPECT_EQ(pan->TouchCount(), 0);

    record.states.clear();
    trace.Up(0).Up(1);
    time = trace.Play(host, time);
    // Lifting the ignored fingers is not reported either, though it is what makes the recognizer
    // ready again.
    EXPECT_TRUE(record.states.empty());

    // Once they have ended, a fresh drag is recognised from the start.
    trace.Down(0, {100, 100}).Move(0, {400, 100}, 10).Up(0).Hold(1);
    trace.Play(host, time);
    EXPECT_EQ(Collapsed(record.states), kFullPan);
}

// Says which side grants the permission. For Pair the first recognizer names the second; the other
// two let one recognizer run alongside everything.
enum class Permission { None, Pair, SecondWithAll, FirstWithAll };

TEST(GestureHostTest, ActiveGestureBlocksOthersUnlessTheyMayRunTogether) {
    struct Case {
        std::string name;
        Permission permission;
        bool firstResetsItselfAtBegin;
        std::vector<S> first, second;
    };
    // Permission from either side is enough for both to run in full. In the last case none is
    // given, but the first gives way by resetting itself, and the second then runs from its
    // beginning.
    const Case cases[] = {
        {"exclusive", Permission::None, false, kFullPan, {}},
        {"pair", Permission::Pair, false, kFullPan, kFullPan},
        {"second with all", Permission::SecondWithAll, false, kFullPan, kFullPan},
        {"first with all", Permission::FirstWithAll, false, kFullPan, kFullPan},
        {"first steps aside", Permission::None, true, {S::Began}, kFullPan},
    };
    for (const Case& c : cases) {
        GestureHost host;
        auto first = std::make_shared<PanGestureRecognizer>();
        auto second = std::make_shared<PanGestureRecognizer>();
        if (c.permission == Permission::Pair)
            first->AllowSimultaneousExecution(second);
        if (c.permission == Permission::SecondWithAll) {
            second->AllowSimultaneousExecutionWithAllGestures();
        }
        if (c.permission == Permission::FirstWithAll) {
            first->AllowSimultaneousExecutionWithAllGestures();
        }
        StateRecord firstRecord;
        StateRecord secondRecord;
        first->stateUpdated = [&](GestureRecognizer& g) {
            firstRecord.states.push_back(g.State());
            if (c.firstResetsItselfAtBegin && g.State() == S::Began)
                g.Reset();
        };
        secondRecord.Attach(*second);
        // Added first, so it is the one that begins first and blocks the other; swapping the two
        // calls would swap the expected results.
        host.AddGesture(first);
        host.AddGesture(second);
        DragFrom({100, 100}, {400, 100}).Play(host);
        EXPECT_EQ(Collapsed(firstRecord.states), c.first) << c.name;
        EXPECT_EQ(Collapsed(secondRecord.states), c.second) << c.name;
    }
}

TEST(GestureHostTest, TapIsNotRecognisedWhileAnotherFingerPansUnlessAllowed) {
    struct Case {
        std::string name;
        bool tapWithAll;
        bool liftTogether;  // the tap's finger lifts in the frame the pan ends
        std::vector<S> expected;
    };
    // In the first two cases the tap's finger lifts while the pan is still active, so the
    // permission decides. In the third both lift in one frame, and the pan's end frees the tap
    // without any permission.
    const Case cases[] = {
        {"blocked by the pan", false, false, {S::Failed, S::Possible}},
        {"allowed with all", true, false, {S::Ended, S::Possible}},
        {"pan ends in the same frame", false, true, {S::Ended, S::Possible}},
    };
    for (const Case& c : cases) {
        GestureHost host;
        auto pan = std::make_shared<PanGestureRecognizer>();
        auto tap = std::make_shared<TapGestureRecognizer>();
        // The regions split the screen at x = 500, so each finger belongs to one recognizer and
        // the two can affect each other only through blocking.
        pan->region = [](Vector2 p) { return p.x < 500.0f; };
        tap->region = [](Vector2 p) { return p.x >= 500.0f; };
        if (c.tapWithAll)
            tap->AllowSimultaneousExecutionWithAllGestures();
        StateRecord tapRecord;
        tapRecord.Attach(*tap);
        // The tap is registered first, so only the host's order of updates lets an ending
        // pan stop blocking it within the same frame.
        host.AddGesture(tap);
        host.AddGesture(pan);

        TouchTrace trace;
        trace.Down(0, {100, 100}).Move(0, {300, 100}, 5);  // the pan is executing now
        trace.Down(1, {800, 800}).Hold(2);
        if (c.liftTogether) {
            trace.UpAll();
        } else {
            trace.Up(1).Up(0);
        }
        trace.Hold(1).Play(host);
        // Compared without collapsing, so a failure or end reported twice would show up here.
        EXPECT_EQ(tapRecord.states, c.expected) << c.name;
    }
}

// Two pans that may run together, and what the first one's callback does to them.
struct RemovalFixture {
    GestureHost host;
    // These are the owning pointers. Resetting one destroys the recognizer, as the host does not
    // keep it alive.
    std::shared_ptr<PanGestureRecognizer> first = std::make_shared<PanGestureRecognizer>();
    std::shared_ptr<PanGestureRecognizer> second = std::make_shared<PanGestureRecognizer>();
    StateRecord firstRecord;
    StateRecord secondRecord;

    RemovalFixture() {
        // Granted by one side only, which is enough for both to run.
        first->AllowSimultaneousExecutionWithAllGestures();
        // Only the second is recorded here; each test gives the first a callback of its own.
        secondRecord.Attach(*second);
        host.AddGesture(first);
        host.AddGesture(second);
    }
};

TEST(GestureHostTest, CallbacksMayRemoveOrDestroyRecognizersDuringTheDispatch) {
    enum class Action { RemoveSelf, RemoveOther, DestroySelf, DestroyOther };
    struct Case {
        std::string name;
        Action action;
        std::vector<S> first, second;
        std::size_t remaining;
    };
    // The first recognizer acts while the second has not been told of the drag yet, so a removed
    // second reports nothing at all, while removing the first leaves the second a full pan.
    const Case cases[] = {
        {"remove itself", Action::RemoveSelf, {S::Began}, kFullPan, 1},
        {"remove the other", Action::RemoveOther, kFullPan, {}, 1},
        {"destroy itself", Action::DestroySelf, {S::Began}, kFullPan, 1},
        {"destroy the other", Action::DestroyOther, kFullPan, {}, 1},
    };
    for (const Case& c : cases) {
        RemovalFixture f;
        f.first->stateUpdated = [&f, &c](GestureRecognizer& g) {
            f.firstRecord.states.push_back(g.State());
            // Acts only at the beginning, so that the change falls in the middle of a dispatch and
            // happens once.
            if (g.State() != S::Began)
                return;
            // The state was recorded before this point, and nothing captured is used after the
            // switch, because in one of the cases the captures are destroyed along with the
            // callback.
            switch (c.action) {
                case Action::RemoveSelf:
                    f.host.RemoveGesture(f.first);
                    break;
                case Action::RemoveOther:
                    f.host.RemoveGesture(f.second);
                    break;
                case Action::DestroySelf:
                    f.first.reset();  // also destroys the callback being run
                    break;
                case Action::DestroyOther:
                    f.second.reset();
                    break;
            }
        };
        DragFrom({100, 100}, {400, 100}).Play(f.host);
        EXPECT_EQ(Collapsed(f.firstRecord.states), c.first) << c.name;
        EXPECT_EQ(Collapsed(f.secondRecord.states), c.second) << c.name;
        // A destroyed recognizer leaves the count just as a removed one does.
        EXPECT_EQ(f.host.GestureCount(), c.remaining) << c.name;
    }
}

TEST(GestureHostTest, RegistrationIgnoresNullDuplicateAndAbsentRecognizers) {
    GestureHost host;
    auto tap = std::make_shared<TapGestureRecognizer>();
    auto stranger = std::make_shared<TapGestureRecognizer>();
    StateRecord record;
    record.Attach(*tap);
    host.AddGesture(nullptr);
    host.AddGesture(tap);
    host.AddGesture(tap);
    host.RemoveGesture(nullptr);
    host.RemoveGesture(stranger);
    EXPECT_EQ(host.GestureCount(), 1u);
    EXPECT_TRUE(host.HasGesture(*tap));
    EXPECT_FALSE(host.HasGesture(*stranger));

    TouchTrace().Down(0, {10, 10}).Up(0).Play(host);
    // One end for one tap, so the second registration did not make the recognizer hear everything
    // twice.
    EXPECT_EQ(record.Count(S::Ended), 1);

    tap.reset();  // the owner lets go; the host forgets it without being told
    EXPECT_EQ(host.GestureCount(), 0u);
}

TEST(GestureHostTest, RemovedRecognizerIsResetAndHearsNothingMore) {
    GestureHost host;
    auto pan = std::make_shared<PanGestureRecognizer>();
    StateRecord record;
    record.Attach(*pan);
    host.AddGesture(pan);
    TouchTrace trace;
    trace.Down(0, {100, 100}).Move(0, {300, 100}, 5);
    float time = trace.Play(host);
    // Ends the test if the pan is not under way, since removing an idle recognizer would prove
    // nothing about the reset.
    ASSERT_EQ(pan->State(), S::Executing);

    host.RemoveGesture(pan);
    EXPECT_EQ(pan->State(), S::Possible);
    // Discards whatever the removal itself may have reported; only silence during the rest of the
    // drag is checked.
    record.states.clear();
    trace.Move(0, {500, 100}, 5).Up(0);
    time = trace.Play(host, time);
    EXPECT_TRUE(record.states.empty());

    // Added again, it starts from nothing with the next drag.
    host.AddGesture(pan);
    DragFrom({100, 100}, {400, 100}).Play(host, time);
    EXPECT_EQ(Collapsed(record.states), kFullPan);
}

TEST(GestureHostTest, UpdateFromInsideACallbackIsRefusedWithAWarning) {
    // A static switch for the whole process, so it is turned on again at the end of the test. The
    // capture below still receives the warnings.
    Log::SetStandardErrorEnabled(false);
    LogCapture log;
    GestureHost host;
    auto pan = std::make_shared<PanGestureRecognizer>();
    int calls = 0;
    pan->stateUpdated = [&](GestureRecognizer&) {
        ++calls;
        // Asks for an update without touches in the middle of a drag. If it were carried out, the
        // host would believe that the finger had gone.
        host.Update({}, 100.0f);
    };
    host.AddGesture(pan);
    DragFrom({100, 100}, {400, 100}).Play(host);
    EXPECT_GT(calls, 0);
    // One warning for each callback, so every nested update was refused, not just the first.
    EXPECT_EQ(log.Count(LogLevel::Warning, "gesture host"), calls);
    EXPECT_EQ(pan->State(), S::Possible);  // the nested update changed nothing
    Log::SetStandardErrorEnabled(true);
}

// A host whose raycast hits one thing at the asked point, marked with what the "scene" was
// then.
struct RaycastingHost {
    GestureHost host;
    std::vector<Vector2> asked;
    // Returned as the depth of a hit, which lets a test tell at which moment the raycast was made.
    int scene = 0;

    RaycastingHost() {
        // Refers to this object, so it must stay in place for as long as the function, or a copy
        // of it, can be called.
        host.raycast = [this](Vector2 point) {
            asked.push_back(point);
            RaycastResult hit;
            hit.screenPosition = point;
            hit.depth = scene;
            return std::vector<RaycastResult>{hit};
        };
    }
};

TEST(GestureHostTest, CallbacksGetWhatLayUnderTheFocusWhenTheGestureBeganOrEnded) {
    RaycastingHost raycasting;
    GestureHost& host = raycasting.host;
    auto pan = std::make_shared<PanGestureRecognizer>();
    auto tap = std::make_shared<TapGestureRecognizer>();
    struct Seen {
        S state;
        Vector2 focus;
        // Copied while the callback runs, because the recognizer's own hits change at its next
        // beginning or end.
        std::vector<Vector2> hits;
    };
    std::vector<Seen> seen;
    const auto record = [&seen](GestureRecognizer& g) {
        Seen s{g.State(), g.FocusPosition(), {}};
        for (const RaycastResult& hit : g.Hits())
            s.hits.push_back(hit.screenPosition);
        seen.push_back(s);
    };
    pan->stateUpdated = record;
    pan->region = [](Vector2 p) { return p.x < 500.0f; };
    tap->stateUpdated = record;
    tap->region = [](Vector2 p) { return p.x >= 500.0f; };
    host.AddGesture(pan);
    host.AddGesture(tap);

    DragFrom({100, 100}, {400, 100}).Play(host);
    TouchTrace tapTrace;
    tapTrace.Down(1, {800, 800}).Up(1).Hold(1).Play(host, 1.0f);

    ASSERT_FALSE(seen.empty());
    // Where along the drag a pan begins is up to the recognizer, so the point is read from the
    // record and not assumed.
    const Vector2 began = seen.front().focus;
    EXPECT_EQ(seen.front().state, S::Began);
    // Two raycasts come from the pan and one from the tap, which has an end but no beginning of
    // its own.
    EXPECT_EQ(raycasting.asked, (std::vector<Vector2>{began, {400, 100}, {800, 800}}))
        << "one raycast each time a gesture begins or ends, none while it executes";
    for (const Seen& s : seen) {
        if (s.state == S::Executing) {
            EXPECT_EQ(s.hits, std::vector<Vector2>{began}) << "the beginning's hits stay";
        } else if (s.state == S::Began || s.state == S::Ended) {
            EXPECT_EQ(s.hits, std::vector<Vector2>{s.focus});
        }
    }
    // The hits can still be read after the tap is over.
    EXPECT_EQ(tap->Hits().size(), 1u);
}

TEST(GestureHostTest, EachReportRaycastsTheSceneAsEarlierCallbacksLeftIt) {
    RaycastingHost raycasting;
    RemovalFixture pans;  // two pans that may run together
    // The copied function still points to the object it came from, which is declared first and so
    // outlives this host.
    pans.host.raycast = raycasting.host.raycast;
    std::vector<int> secondSaw;
    pans.first->stateUpdated = [&](GestureRecognizer& g) {
        if (g.State() == S::Began)
            ++raycasting.scene;  // say, it brings its object to the front
    };
    pans.second->stateUpdated = [&](GestureRecognizer& g) {
        // Reading the first hit needs no check, because this raycast returns exactly one for any
        // point.
        if (g.State() == S::Began)
            secondSaw.push_back(g.Hits()[0].depth);
    };
    DragFrom({100, 100}, {400, 100}).Play(pans.host);
    // The first callback raises the number from 0 to 1 before the second report. A raycast shared
    // by both would have given 0.
    EXPECT_EQ(secondSaw, std::vector<int>{1});
}

TEST(GestureHostTest, WithoutARaycastHitsStayEmpty) {
    GestureHost host;
    auto pan = std::make_shared<PanGestureRecognizer>();
    // Any value but zero will do: it makes the check fail if the beginning is never reported.
    std::size_t hitsAtBegin = 99;
    pan->stateUpdated = [&](GestureRecognizer& g) {
        if (g.State() == S::Began)
            hitsAtBegin = g.Hits().size();
    };
    host.AddGesture(pan);
    DragFrom({100, 100}, {400, 100}).Play(host);
    EXPECT_EQ(hitsAtBegin, 0u);
}

}  // namespace
