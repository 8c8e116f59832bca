/*
 * Plays the hide-and-seek game of the activity scene from the outside, with taps, drags and
 * simulated time, and checks what the screen, the log and the controller show. A turn runs through
 * the helpers in a fixed order: a thing is placed and hidden, the seeker starts, then the thing is
 * found. OpenPlay comes before all of them. The turn number lives in the controller and goes from
 * 0 to 1 and back to 0 over a full game.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "app/stickers/PlayStickerMenuControl.h"
#include "app/stickers/StickerNames.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiImage.h"
#include "tests/app/scenes/ActivitySceneWorld.h"

namespace activity_scene_test {
namespace {

using app::ChatMode;

class PlayTest : public ActivitySceneWorld {
  protected:
    ActivityController& OpenPlay() {
        OpenSelection();
        Tap("PlayButton");
        return c();
    }
    // Looked up anew on each call, and null when no thing is on the photo. A hidden thing is only
    // transparent, so it is still found here and can still be tapped.
    GameObject* Hidden() { return Active(std::string(app::kPlaySticker)); }
    engine::ParticleSystem& SparkleOf() {
        return *c().sparkle->GetComponent<engine::ParticleSystem>();
    }
    // The hide step of a turn, the thing placed and hidden with a tap.
    void HideThing(const std::string& thing = "duck") {
        // In the second turn the menu is already open, so the button that opens it is tapped only
        // when it is on screen.
        if (Shown("ShowPlayStickers"))
            Tap("ShowPlayStickers");
        Tap(thing);
        Settle();
        // A failure leaves the helper here, before the null would be dereferenced below.
        ASSERT_NE(Hidden(), nullptr);
        TapAt(CentreOf(*Hidden()));
        Settle();
    }
    // The seeker dismisses the hand-over panel and taps the hiding place.
    void Seek() {
        Tap("BeginPlayChat");
        Settle();
    }
    // Needs a thing on the photo, and Seek() before it: until the seeker has started, the same tap
    // changes nothing.
    void Find() {
        TapAt(CentreOf(*Hidden()));
        Settle();
    }
    float Alpha() { return Hidden()->GetComponent<engine::UiImage>()->color.a; }
};

TEST_F(PlayTest, TwoTurnsOfHidingAndFindingEndTheGame) {
    ActivityController& a = OpenPlay();
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Info, "title: LET'S PLAY!"));
    EXPECT_EQ(a.currMode, 2);
    EXPECT_EQ(a.chatMode, ChatMode::GAME);
    EXPECT_TRUE(Shown("playModeInstructions"));

    HideThing();
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(Shown("playModeInstructions3"));
    Seek();
    EXPECT_TRUE(a.SeekTimerOn());
    EXPECT_EQ(a.CurrentPrompts().size(), 7u);
    Find();
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_FALSE(a.SeekTimerOn());
    EXPECT_EQ(a.CurrentStickerPlayRound(), 1);
    EXPECT_TRUE(c().confetti->GetComponent<engine::ParticleSystem>()->isPlaying());
    // The next turn opens by itself a moment after the find, so time has to pass before the menu
    // is checked.
    h.RunFor(2.1);
    EXPECT_TRUE(Shown("playStickerMenu")) << "the other player hides next";
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Info, "play prompt: Now it’s the other"));

    HideThing("teddy");
    Seek();
    Find();
    h.RunFor(2.1);
    EXPECT_TRUE(Shown("playComplete"));
    EXPECT_EQ(a.CurrentStickerPlayRound(), 0);
    EXPECT_EQ(Hidden(), nullptr) << "the photo is cleared";
    h.RunFor(3.0);
    EXPECT_FALSE(Shown("playStickerMenu")) << "no further turn by itself";
}

// The punch ends at the scale it began with, so a look at the end alone would not notice it. The
// scale is therefore sampled on each of 40 frames and the largest distance kept: a start of 100
// with a peak of 130 would give 30 and pass the limit of 25.
TEST_F(PlayTest, TheFoundThingPunchesAndSettlesAtItsScale) {
    OpenPlay();
    HideThing();
    Seek();
    const engine::Vector3 before = Hidden()->transform().localScale();
    GameObject* thing = Hidden();
    TapAt(CentreOf(*thing));
    float widest = 0.0f;
    for (int frame = 0; frame < 40; ++frame) {
        h.Step();
        widest = std::max(widest, std::abs(thing->transform().localScale().x - before.x));
    }
    EXPECT_GT(widest, 25.0f) << "a punch of 50 swings well away from the start";
    EXPECT_LT(engine::Vector3::Distance(thing->transform().localScale(), before), 1e-3f);
}

TEST_F(PlayTest, ATapBeforeTheSeekerStartsFindsNothing) {
    ActivityController& a = OpenPlay();
    HideThing();
    ASSERT_TRUE(Shown("playModeInstructions3"));
    TapAt(CentreOf(*Hidden()));
    Settle();
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(a.CurrentStickerPlayRound(), 0);
}

TEST_F(PlayTest, TrashingTheThingBeforeHidingRepeatsTheSameTurn) {
    ActivityController& a = OpenPlay();
    Tap("ShowPlayStickers");
    Tap("duck");
    Settle();
    Drag(CentreOf(*Hidden()), CentreOf(*a.trashcan));
    Settle();
    EXPECT_EQ(Hidden(), nullptr);
    EXPECT_TRUE(Shown("playStickerMenu"));
    EXPECT_TRUE(Shown("playModeInstructions2")) << "the first turn's instruction again";
    EXPECT_EQ(a.CurrentStickerPlayRound(), 0);
}

TEST_F(PlayTest, OnThePhotoTheThingShowsItsLargePicture) {
    ActivityController& a = OpenPlay();
    Tap("ShowPlayStickers");
    Tap("car");
    Settle();
    const auto* menu = a.playStickerMenu->GetComponent<app::PlayStickerMenuControl>();
    const auto& image = *Hidden()->GetComponent<engine::UiImage>();
    // Ties the test to the car being the last entry of the menu's large pictures.
    EXPECT_EQ(image.sprite, menu->largeSprites.back());
    EXPECT_EQ(image.color, engine::Color::White());
}

// 58 seconds fall short of the minute and 3 more make 61, which passes it. The second turn then
// has to show the shorter wait.
TEST_F(PlayTest, TheSparkleComesAfterAMinuteOfSeekingOncePerModuleThenEveryHalfMinute) {
    ActivityController& a = OpenPlay();
    HideThing();
    Seek();
    h.RunFor(58.0);
    EXPECT_FALSE(SparkleOf().isPlaying());
    h.RunFor(3.0);
    EXPECT_TRUE(SparkleOf().isPlaying()) << "a minute in";
    Find();
    h.RunFor(2.1);
    HideThing("ball");
    Seek();
    EXPECT_LT(a.SeekTime(), 0.0f) << "the minute is spent for the module";
    // Counted before the wait, so that hints logged in the first turn do not matter.
    const int hints = h.log().Count(engine::LogLevel::Info, "sparkle hint");
    h.RunFor(30.5);
    EXPECT_EQ(h.log().Count(engine::LogLevel::Info, "sparkle hint"), hints + 1)
        << "within half a minute in the second turn";
    const engine::Vector3 at = a.sparkle->transform().position();
    const engine::Vector3 hidden = Hidden()->transform().position();
    EXPECT_NEAR(at.x, hidden.x, 1e-4f);
    EXPECT_NEAR(at.y, hidden.y, 1e-4f);
}

TEST_F(PlayTest, EnteringPlayAgainRestartsAtTheFirstTurnOnACleanPhoto) {
    ActivityController& a = OpenPlay();
    HideThing();
    Seek();
    Find();
    ASSERT_EQ(a.CurrentStickerPlayRound(), 1);
    // A handle turns false once its object is destroyed, which a raw pointer could not tell.
    engine::Handle<GameObject> found(Hidden());
    Tap("PlayButton");
    Settle();
    EXPECT_EQ(a.CurrentStickerPlayRound(), 0);
    EXPECT_TRUE(Shown("playModeInstructions"));
    EXPECT_FALSE(found) << "the next view reset takes the thing off the photo";
}

}  // namespace
}  // namespace activity_scene_test
