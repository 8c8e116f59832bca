/*
 * Drives PointerEmulator with mouse moves, button changes and the mirror key, and compares the
 * touches it sends with an expected list. The fixture's sink appends touches to events and moves
 * without a press to hovers. Since whole lists are compared, a surplus, missing or reordered touch
 * fails a test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/PointerEmulator.h"

namespace platform {
namespace {

using engine::TouchPhase;
using engine::Vector2;

struct Event {
    int finger;
    TouchPhase phase;
    Vector2 position;
    friend bool operator==(const Event&, const Event&) = default;
};

// Lets gtest print a readable event when lists differ; without it the raw bytes would be shown.
std::ostream& operator<<(std::ostream& os, const Event& e) {
    return os << "finger " << e.finger << " phase " << static_cast<int>(e.phase) << " at "
              << e.position.x << "," << e.position.y;
}

class PointerEmulatorTest : public ::testing::Test {
  protected:
    // Built before the two vectors below, so the sink must not be called until the fixture is
    // complete.
    PointerEmulator pointer{RawInputSink{[this](int finger, TouchPhase phase, Vector2 p) {
                                             events.push_back({finger, phase, p});
                                         },
                                         [this](Vector2 p) { hovers.push_back(p); }}};
    std::vector<Event> events;
    std::vector<Vector2> hovers;
};

constexpr int kMouse = PointerEmulator::kMouseFinger;
constexpr int kMirror = PointerEmulator::kMirrorFinger;

TEST_F(PointerEmulatorTest, APlainPressIsOneFinger) {
    pointer.Move({1, 1});
    pointer.ButtonDown({10, 20}, false);
    pointer.Move({15, 25});
    pointer.ButtonUp({15, 25});
    pointer.ButtonUp({15, 25});  // a second release is ignored
    // The move to (15, 25) came during the press and is a touch, so it must not appear here.
    EXPECT_EQ(hovers, std::vector<Vector2>{Vector2(1, 1)});
    const std::vector<Event> expected{{kMouse, TouchPhase::Began, {10, 20}},
                                      {kMouse, TouchPhase::Moved, {15, 25}},
                                      {kMouse, TouchPhase::Ended, {15, 25}}};
    EXPECT_EQ(events, expected);
}

// The second finger sits at twice the press point minus the mouse: with the pivot at (100, 100), a
// mouse at (130, 90) gives (70, 110), and one at (140, 100) gives (60, 100).
TEST_F(PointerEmulatorTest, TheMirrorFingerMovesOppositeAroundThePressPoint) {
    pointer.ButtonDown({100, 100}, true);
    pointer.Move({130, 90});
    pointer.ButtonUp({140, 100});
    const std::vector<Event> expected{
        {kMouse, TouchPhase::Began, {100, 100}}, {kMirror, TouchPhase::Began, {100, 100}},
        {kMouse, TouchPhase::Moved, {130, 90}},  {kMirror, TouchPhase::Moved, {70, 110}},
        {kMouse, TouchPhase::Ended, {140, 100}}, {kMirror, TouchPhase::Ended, {60, 100}}};
    EXPECT_EQ(events, expected);
    EXPECT_FALSE(pointer.mirroring());
}

TEST_F(PointerEmulatorTest, TheMirrorKeyDuringAPressAddsAndRemovesTheSecondFinger) {
    pointer.ButtonDown({10, 10}, false);
    pointer.Move({20, 10});
    pointer.MirrorKey(true);  // pivot at (20, 10)
    pointer.Move({25, 10});
    // Ends the second finger where it last was, (15, 10), while the mouse finger stays down.
    pointer.MirrorKey(false);
    pointer.Move({30, 10});
    // Takes a new pivot at the current (30, 10); the old one at (20, 10) is forgotten.
    pointer.MirrorKey(true);
    // Both fingers end as Canceled at their last places, and the press is over.
    pointer.Cancel();
    const std::vector<Event> expected{
        {kMouse, TouchPhase::Began, {10, 10}},    {kMouse, TouchPhase::Moved, {20, 10}},
        {kMirror, TouchPhase::Began, {20, 10}},   {kMouse, TouchPhase::Moved, {25, 10}},
        {kMirror, TouchPhase::Moved, {15, 10}},   {kMirror, TouchPhase::Ended, {15, 10}},
        {kMouse, TouchPhase::Moved, {30, 10}},    {kMirror, TouchPhase::Began, {30, 10}},
        {kMouse, TouchPhase::Canceled, {30, 10}}, {kMirror, TouchPhase::Canceled, {30, 10}}};
    EXPECT_EQ(events, expected);
    EXPECT_FALSE(pointer.pressed());
}

TEST_F(PointerEmulatorTest, TheMirrorKeyWithoutAPressDoesNothing) {
    pointer.MirrorKey(true);
    pointer.Move({5, 5});
    pointer.MirrorKey(false);
    EXPECT_TRUE(events.empty());
    // The key was let go before this press, so a single finger begins; a mirror state left behind
    // would add a second event.
    pointer.ButtonDown({5, 5}, false);
    EXPECT_EQ(events.size(), 1u);
}

}  // namespace
}  // namespace platform
