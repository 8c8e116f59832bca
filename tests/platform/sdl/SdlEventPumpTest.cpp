/*
 * Passes hand-made SDL events to SdlEventPump and checks what reaches its sink and callbacks,
 * without opening a window. Mouse events come in window points and finger events in fractions of
 * the window, both counted from the top left; both leave as pixels from the lower left. Handle's
 * result says whether the app should go on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/SdlEventPump.h"

namespace platform {
namespace {

using engine::TouchPhase;
using engine::Vector2;

struct Touched {
    int finger;
    TouchPhase phase;
    Vector2 position;
};

class SdlEventPumpTest : public ::testing::Test {
  protected:
    SdlEventPumpTest()
        : pump(RawInputSink{[this](int finger, TouchPhase phase, Vector2 p) {
                                touches.push_back({finger, phase, p});
                            },
                            [](Vector2) {}},
               SdlEventPump::Callbacks{
                   [this](const std::filesystem::path& path) { dropped.push_back(path); },
                   [this] { ++resizes; }, [this] { ++exposures; }}) {
        // A high-DPI window: 100 x 200 points drawn with 200 x 400 pixels.
        pump.SetSizes({100, 200}, {200, 400});
    }

    // Coordinates are window points with y growing downwards, as SDL reports them. A which of 0
    // stands for an ordinary mouse, as opposed to SDL_TOUCH_MOUSEID.
    static SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.which = which;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    // x and y run from 0 to 1 across the window, so finger positions depend on the pixel size
    // alone.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }

    // Built before the members its callbacks write to, so it must not call them while it is being
    // constructed.
    SdlEventPump pump;
    std::vector<Touched> touches;
    std::vector<std::filesystem::path> dropped;
    int resizes = 0;
    int exposures = 0;
};

TEST_F(SdlEventPumpTest, MousePointsBecomePixelsFromTheLowerLeft) {
    EXPECT_TRUE(pump.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0)));
    EXPECT_TRUE(pump.Handle(MouseButton(SDL_MOUSEBUTTONUP, 49, 199)));
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].finger, PointerEmulator::kMouseFinger);
    EXPECT_EQ(touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(touches[0].position, (Vector2{1, 399}));  // centre of the top-left point
    EXPECT_EQ(touches[1].phase, TouchPhase::Ended);
    // The centre of point (49, 199) is (49.5, 199.5), at two pixels a point (99, 399) from the
    // top; turned over in 400 rows that is (99, 1).
    EXPECT_EQ(touches[1].position, (Vector2{99, 1}));
}

TEST_F(SdlEventPumpTest, MouseEventsMadeFromTouchesAreIgnored) {
    // SDL can make mouse events out of touches. The finger event arrives as well, so handling both
    // would press twice.
    pump.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
    EXPECT_TRUE(touches.empty());
}

TEST_F(SdlEventPumpTest, FingersTakeTheLowestFreeIds) {
    pump.Handle(Finger(SDL_FINGERDOWN, 501, 0.5f, 0.25f));
    pump.Handle(Finger(SDL_FINGERDOWN, 777, 0.0f, 1.0f));
    pump.Handle(Finger(SDL_FINGERUP, 501, 0.5f, 0.25f));
    pump.Handle(Finger(SDL_FINGERDOWN, 900, 1.0f, 0.0f));
    pump.Handle(Finger(SDL_FINGERMOTION, 777, 0.5f, 0.5f));
    ASSERT_EQ(touches.size(), 5u);
    // 501 takes id 0 and 777 takes 1. Lifting 501 frees 0, which 900 then gets, while 777 keeps 1
    // for as long as it is down.
    const int ids[] = {0, 1, 0, 0, 1};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(touches[i].finger, ids[i]) << i;
    // 0.5 of 200 is 100; 0.25 from the top is 0.75 from the bottom, 300 of 400.
    EXPECT_EQ(touches[0].position, (Vector2{100, 300}));
    EXPECT_EQ(touches[1].position, (Vector2{0, 0}));
    EXPECT_EQ(touches[3].position, (Vector2{200, 400}));
    EXPECT_EQ(touches[4].phase, TouchPhase::Moved);
}

TEST_F(SdlEventPumpTest, DropsResizesExposuresAndQuit) {
    SDL_Event drop{};
    drop.type = SDL_DROPFILE;
    drop.drop.file = SDL_strdup("/photos/cat.jpg");  // the pump frees it, as SDL expects
    EXPECT_TRUE(pump.Handle(drop));
    EXPECT_EQ(dropped, std::vector<std::filesystem::path>{"/photos/cat.jpg"});

    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    pump.Handle(resized);
    EXPECT_EQ(resizes, 1);
    // A new size is reported as a resize alone and must not count as an exposure too.
    EXPECT_EQ(exposures, 0);

    // An uncovered or restored window has lost what it showed.
    for (const Uint8 shown : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_RESTORED}) {
        SDL_Event exposed{};
        exposed.type = SDL_WINDOWEVENT;
        exposed.window.event = shown;
        pump.Handle(exposed);
    }
    EXPECT_EQ(exposures, 2);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // False tells the caller's loop to stop; the mouse events and the drop above returned true.
    EXPECT_FALSE(pump.Handle(quit));
}

}  // namespace
}  // namespace platform
