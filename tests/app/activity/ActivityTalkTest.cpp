/*
 * Checks talk mode from its entry through the talk button: prompts, dots, arrow, end-of-set line,
 * sounds, the prompt area's opening and closing, and prompt files that can't be used. Input goes
 * in as touches on the built scene or as direct calls to the controller, and results are read back
 * through the world's text, dots, visibility, clip and log helpers. The world supplies three sets
 * of five prompts. The controller counts prompts from 0 while their texts count from 1, which is
 * why expected texts use index + 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>

#include "app/activity/ClickAndDrag.h"
#include "tests/app/activity/ActivityWorld.h"

namespace {

using activity_test::ActivityWorld;

// Finger travel in pixels, well past the ten that still count as a tap.
constexpr float kLeft = -200.0f;
constexpr float kRight = 200.0f;

TEST(TalkMode, EntersWithTheFirstPromptOfSetOneAndFiveDots) {
    ActivityWorld w;
    app::ActivityController& c = w.OpenTalk();
    EXPECT_EQ(c.titleText->text, "LET'S TALK!");
    EXPECT_EQ(w.PromptText(), ActivityWorld::Prompt(1, 1));
    EXPECT_TRUE(w.harness.log().Contains(engine::LogLevel::Info, "title: LET'S TALK!"));
    EXPECT_TRUE(w.harness.log().Contains(engine::LogLevel::Info, "prompt 1/5: set 1 prompt 1"));
    // One letter for each visible dot: white up to and including the current prompt, outline for
    // those to come. Two of the scene's seven dots stay hidden for a set of five.
    EXPECT_EQ(w.Dots(), "Woooo");
    EXPECT_TRUE(w.Shown("bottomPromptArea"));
    EXPECT_TRUE(w.Shown("advanceChatButton"));
    EXPECT_FALSE(w.Shown("chatTutorialImage"));
    EXPECT_TRUE(c.Chatting());
    EXPECT_EQ(c.currMode, 0);
    // Reads 2 while set 1 is on display, which matches the set that follows it in the cycle.
    EXPECT_EQ(c.PromptGroupIndex(), 2);
    EXPECT_EQ(w.Playing(), (std::vector<std::string>{"app1_talkactivity"}));
    EXPECT_FLOAT_EQ(w.Find("TalkButton")->transform().localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(w.Find("PlayButton")->transform().localScale().x, 1.0f);
}

// Moves through the prompts by swipes (negative: left, the next prompt) and the arrow.
struct DotsCase {
    std::vector<float> swipes;
    int index;
    const char* dots;
    friend std::ostream& operator<<(std::ostream& os, const DotsCase& d) {
        for (float dx : d.swipes)
            os << (dx < 0 ? "left " : "right ");
        return os;
    }
};

class Dots : public ::testing::TestWithParam<DotsCase> {};

// The index stops at both ends instead of wrapping: a right swipe on the first prompt stays at 0,
// and six left swipes stop at 4. The number of white dots is the index plus one, so four swipes
// left and three right end at index 1 with "WWooo".
TEST_P(Dots, RepaintInPlaceAsThePromptsMove) {
    const DotsCase& d = GetParam();
    ActivityWorld w;
    app::ActivityController& c = w.OpenTalk();
    for (float dx : d.swipes)
        w.SwipePrompt(dx);
    EXPECT_EQ(c.CurrentPromptIndex(), d.index);
    EXPECT_EQ(w.PromptText(), ActivityWorld::Prompt(1, d.index + 1));
    EXPECT_EQ(w.Dots(), d.dots);
}

INSTANTIATE_TEST_SUITE_P(
    Swipes, Dots,
    ::testing::Values(DotsCase{{kLeft}, 1, "WWooo"}, DotsCase{{kLeft, kLeft, kLeft}, 3, "WWWWo"},
                      DotsCase{{kLeft, kRight}, 0, "Woooo"},
                      DotsCase{{kLeft, kLeft, kLeft, kRight}, 2, "WWWoo"},
                      DotsCase{{kLeft, kLeft, kLeft, kLeft, kRight}, 3, "WWWWo"},
                      DotsCase{{kLeft, kLeft, kLeft, kLeft, kRight, kRight, kRight}, 1, "WWooo"},
                      DotsCase{{kRight}, 0, "Woooo"},
                      DotsCase{{kLeft, kLeft, kLeft, kLeft, kLeft, kLeft}, 4, "WWWWW"}));

// From the second prompt, a press on the prompt that slides dx pixels sideways (negative:
// left) before it lifts; a tap that slid less than ten pixels is no swipe.
struct SlideCase {
    float dx;
    int index;
    friend std::ostream& operator<<(std::ostream& os, const SlideCase& s) {
        return os << s.dx << " pixels";
    }
};

class Slide : public ::testing::TestWithParam<SlideCase> {};

// The limit is exclusive: 10 pixels leave the prompt at index 1 and 11 move it. Only a press and a
// release are sent, with no move between them, so the two end points alone must decide the
// outcome.
TEST_P(Slide, OnlyASlidePastATapsSlopMovesThePrompt) {
    const SlideCase& s = GetParam();
    ActivityWorld w;
    app::ActivityController& c = w.OpenTalk();
    // Starting on the second prompt leaves room on both sides. From the first, a slide to the
    // right would stay at 0 whatever its length.
    c.handleArrowClick();
    ASSERT_EQ(c.CurrentPromptIndex(), 1);
    const engine::Vector2 at = w.CentreOf("bottomPromptText");
    w.Press(0, at);
    w.Release(0, at + engine::Vector2{s.dx, 0.0f});
    EXPECT_EQ(c.CurrentPromptIndex(), s.index);
    EXPECT_EQ(w.PromptText(), ActivityWorld::Prompt(1, s.index + 1));
}

INSTANTIATE_TEST_SUITE_P(Slides, Slide,
                         ::testing::Values(SlideCase{0.0f, 1}, SlideCase{-6.0f, 1},
                                           SlideCase{6.0f, 1}, SlideCase{-10.0f, 1},
                                           SlideCase{-11.0f, 2}, SlideCase{11.0f, 0},
                                           SlideCase{-40.0f, 2}));

TEST(TalkMode, TheLastPromptChimesHidesTheArrowAndStays) {
    ActivityWorld w;
    app::ActivityController& c = w.OpenTalk();
    // Three taps reach the fourth prompt, the last one that still has the arrow.
    for (int i = 0; i < 3; ++i)
        w.Tap("advanceChatButton");
    EXPECT_TRUE(w.Shown("advanceChatButton"));
    w.Tap("advanceChatButton");
    EXPECT_EQ(w.PromptText(), ActivityWorld::Prompt(1, 5));
    EXPECT_FALSE(w.Shown("advanceChatButton"));
    EXPECT_EQ(w.Playing(), (std::vector<std::string>{"app1_promptcomplete"}));
    // Clears the first chime, so that the one found after the swipe must be new.
    app::AudioController::StopAll(false);
    w.harness.Step();
    // There is no further prompt, so this swipe keeps index 4 but still sounds the chime.
    w.SwipePrompt(kLeft);
    EXPECT_EQ(c.CurrentPromptIndex(), 4);
    EXPECT_EQ(w.PromptText(), ActivityWorld::Prompt(1, 5));
    EXPECT_EQ(w.Playing(), (std::vector<std::string>{"app1_promptcomplete"})) << "chimes again";
}

// The arrow and the end-of-set line follow the prompt on display, whichever way the family
// moves, and opening a closed area brings back only what the prompt on display shows.
TEST(TalkMode, TheEndOfASetIsShownAndGoingBackBringsTheArrowBack) {
    ActivityWorld w;
    app::ActivityController& c = w.OpenTalk();
    EXPECT_FALSE(w.Shown("promptSetDone"));
    for (int i = 0; i < 4; ++i)
        w.Tap("advanceChatButton");
    EXPECT_TRUE(w.Shown("promptSetDone"));
    EXPECT_FALSE(w.Shown("advanceChatButton"));
    EXPECT_EQ(w.Dots(), "WWWWW");

    // The first call closes the area and the second opens it again. The reopening must not bring
    // back the arrow that the last prompt had hidden.
    c.CloseChat();
    c.CloseChat();
    EXPECT_FALSE(w.Shown("advanceChatButton")) << "reopened on the last prompt";
    EXPECT_TRUE(w.Shown("promptSetDone"));

    w.SwipePrompt(kRight);
    EXPECT_EQ(c.CurrentPromptIndex(), 3);
    EXPECT_TRUE(w.Shown("advanceChatButton"));
    EXPECT_FALSE(w.Shown("promptSetDone"));
    EXPECT_EQ(w.Dots(), "WWWWo");

    // Silences the earlier chime, so the clip found below comes from reaching the end a second
    // time.
    app::AudioController::StopAll(false);
    w.harness.Step();
    w.Tap("advanceChatButton");
    EXPECT_EQ(w.PromptText(), ActivityWorld::Prompt(1, 5));
    EXPECT_TRUE(w.Shown("promptSetDone"));
    EXPECT_FALSE(w.Shown("advanceChatButton"));
    EXPECT_EQ(w.Playing(), (std::vector<std::string>{"app1_promptcomplete"}));

    // The set on display is finished, so entering talk again moves on to set 2. An unfinished set
    // would be resumed instead.
    w.Tap("TalkButton");
    EXPECT_EQ(w.PromptText(), ActivityWorld::Prompt(2, 1)) << "the talk button starts the next set";
    EXPECT_FALSE(w.Shown("promptSetDone"));
    EXPECT_TRUE(w.Shown("advanceChatButton"));
}

TEST(TalkMode, SetsCycleOneTwoThreeOne) {
    ActivityWorld w;
    app::ActivityController& c = w.OpenTalk();
    for (int expected : {2, 3, 1, 2}) {
        // Four advances go from index 0 to 4 and finish the set. Without them the next entry would
        // go on with the same set. Starting from set 1, the rounds show sets 2, 3, 1 and 2, so the
        // last one proves that the cycle carries on after wrapping.
        for (int i = 0; i < 4; ++i)
            c.handleArrowClick();
        c.DoTalkMode();
        EXPECT_EQ(w.PromptText(), ActivityWorld::Prompt(expected, 1));
        EXPECT_EQ(w.Dots(), "Woooo");
    }
}

struct ContinueCase {
    int leaveAt;  // prompt index on display when talk is entered again
    int set;
    int index;
    friend std::ostream& operator<<(std::ostream& os, const ContinueCase& c) {
        return os << "left at prompt index " << c.leaveAt;
    }
};

class Continue : public ::testing::TestWithParam<ContinueCase> {};

// A set counts as finished once its last prompt has been on display. Left at index 3, talk resumes
// with set 1 prompt 4; left at index 4, it starts set 2 at index 0.
TEST_P(Continue, AnUnfinishedSetGoesOnWhereItWasLeft) {
    const ContinueCase& p = GetParam();
    ActivityWorld w;
    app::ActivityController& c = w.OpenTalk();
    for (int i = 0; i < p.leaveAt; ++i)
        c.handleArrowClick();
    // Ends the chat but leaves the activity menu on screen, which the tap on the talk button below
    // depends on.
    c.stopChat();
    w.Tap("TalkButton");
    EXPECT_EQ(c.CurrentPromptIndex(), p.index);
    EXPECT_EQ(w.PromptText(), ActivityWorld::Prompt(p.set, p.index + 1));
    EXPECT_TRUE(c.Chatting());
}

INSTANTIATE_TEST_SUITE_P(Prompts, Continue,
                         ::testing::Values(ContinueCase{1, 1, 1}, ContinueCase{3, 1, 3},
                                           ContinueCase{4, 2, 0}));

TEST(TalkMode, StopChatHidesAndShowsTheAreaInTurn) {
    ActivityWorld w;
    app::ActivityController& c = w.OpenTalk();
    // Each call flips the area's visibility, yet the second one, which shows it again, does not
    // resume the chat.
    const bool expected[] = {false, true, false};
    for (bool shown : expected) {
        c.stopChat();
        EXPECT_EQ(w.Shown("bottomPromptArea"), shown);
        EXPECT_FALSE(c.Chatting());
        EXPECT_TRUE(w.Shown("activitySelectionMenu"));
    }
    c.handleArrowClick();
    EXPECT_EQ(c.CurrentPromptIndex(), 0) << "no advance once the set has stopped";
}

TEST(TalkMode, CloseChatTwiceClosesAndReopensAndTheHandleTurnsBack) {
    ActivityWorld w;
    app::ActivityController& c = w.OpenTalk();
    engine::Transform& area = w.Find("bottomPromptArea")->transform();
    engine::Transform& handle = w.Find("blackbar")->transform();
    const engine::Vector3 open = area.position();
    const engine::Quaternion facing = handle.rotation();

    c.CloseChat();
    EXPECT_EQ(area.position(), c.BottomEdge());
    EXPECT_FALSE(w.Shown("progressDotsContainer"));
    EXPECT_FALSE(w.Shown("advanceChatButton"));
    // The close button stays, since it is also the way to open the area again.
    EXPECT_TRUE(w.Shown("CloseChat"));
    EXPECT_FALSE(w.Shown("drawHiddenGO"));
    // The dot product of two unit quaternions is the cosine of half the angle between them: 0 for
    // half a turn, 1 for the same facing. The absolute value is needed because a quaternion and
    // its negative are the same rotation.
    EXPECT_NEAR(std::abs(engine::Dot(handle.rotation(), facing)), 0.0f, 1e-4f) << "half a turn";

    c.CloseChat();
    EXPECT_EQ(area.position(), open);
    EXPECT_TRUE(w.Shown("progressDotsContainer"));
    EXPECT_TRUE(w.Shown("advanceChatButton"));
    EXPECT_TRUE(w.Shown("drawHiddenGO"));
    EXPECT_NEAR(std::abs(engine::Dot(handle.rotation(), facing)), 1.0f, 1e-4f);
}

TEST(TalkMode, AnAreaLeftClosedOpensAgainWithTheNextSet) {
    ActivityWorld w;
    app::ActivityController& c = w.OpenTalk();
    const engine::Quaternion facing = w.Find("blackbar")->transform().rotation();
    c.CloseChat();
    // Entering talk on a closed area has to restore both the position and the handle. An entry
    // that moved only the area would leave the handle turned the wrong way.
    c.DoTalkMode();
    EXPECT_EQ(w.Find("bottomPromptArea")->transform().position(), c.InitPromptAreaPos());
    EXPECT_NEAR(std::abs(engine::Dot(w.Find("blackbar")->transform().rotation(), facing)), 1.0f,
                1e-4f);
}

// A press on the area's background above its centre, dragged straight down.
struct SwipeDownCase {
    float pixels;
    bool closes;
    friend std::ostream& operator<<(std::ostream& os, const SwipeDownCase& s) {
        return os << s.pixels << " pixels down";
    }
};

// The area is 1080x560 and its text 900 wide, so an x offset of 500 lies beyond the text's edge at
// 450 but inside the area's at 540. The press therefore lands on the area itself and not on the
// prompt text or the handle.
constexpr engine::Vector2 kAboveCentre{500, 100};

class SwipeDown : public ::testing::TestWithParam<SwipeDownCase> {};

// The press starts 100 pixels above the area's point, so the finger must travel more than 125. A
// drag of 120 ends 20 below the point and leaves the area open; one of 130 ends 30 below and
// closes it.
TEST_P(SwipeDown, ClosesOnlyPastTwentyFivePixelsBelowTheAreasPoint) {
    const SwipeDownCase& s = GetParam();
    ActivityWorld w;
    app::ActivityController& c = w.OpenTalk();
    engine::GameObject* area = w.Find("bottomPromptArea");
    const engine::Vector3 open = area->transform().position();
    const engine::Vector2 from = w.CentreOf("bottomPromptArea") + kAboveCentre;
    w.Press(0, from);
    for (int i = 1; i <= 10; ++i)
        w.MoveTo(0, from - engine::Vector2{0, s.pixels * static_cast<float>(i) / 10.0f});
    // Checked before the finger lifts, to show that the drag itself does not pull the area along.
    if (!s.closes) {
        EXPECT_EQ(area->transform().position(), open) << "stays put within the threshold";
    }
    w.Release(0, from - engine::Vector2{0, s.pixels});
    EXPECT_EQ(w.harness.log().Contains(engine::LogLevel::Info, "swipedown"), s.closes);
    EXPECT_EQ(area->transform().position() == c.BottomEdge(), s.closes);
    // The dots go with the closing, so they tell the two outcomes apart as well as the position
    // does.
    EXPECT_EQ(w.Shown("progressDotsContainer"), !s.closes);
}

INSTANTIATE_TEST_SUITE_P(Distances, SwipeDown,
                         ::testing::Values(SwipeDownCase{60.0f, false},
                                           SwipeDownCase{120.0f, false},
                                           SwipeDownCase{130.0f, true},
                                           SwipeDownCase{300.0f, true}));

TEST(TalkMode, AfterOneSwipeDownEveryReleaseTogglesTheArea) {
    ActivityWorld w;
    app::ActivityController& c = w.OpenTalk();
    const engine::Vector2 from = w.CentreOf("bottomPromptArea") + kAboveCentre;
    w.StrokeFrom(from, {0, -300});
    ASSERT_EQ(w.Find("bottomPromptArea")->transform().position(), c.BottomEdge());
    // The strip of the closed area that stays on screen.
    const engine::Vector2 closedAt = w.CentreOf("bottomPromptArea") + engine::Vector2{500, 270};
    // Press and release share one point, 270 above the centre and so just inside the top edge of
    // an area 560 high. With no movement at all, only the release can be what opens the area.
    w.Press(0, closedAt);
    w.Release(0, closedAt);
    EXPECT_EQ(w.Find("bottomPromptArea")->transform().position(), c.InitPromptAreaPos());
    EXPECT_TRUE(w.harness.log().Contains(engine::LogLevel::Info, "mouse down"));
}

// A drag that begins on the handle, a control inside the area that takes the press itself,
// measured against the area's point as a press on the area is: the handle stands 250 pixels
// above it, so the finger must go down more than 275 pixels.
struct HandleDragCase {
    const char* what;
    bool bandSwipeFirst;  // an earlier swipe on the area's band, closed and reopened
    float pixels;
    bool closes;
    friend std::ostream& operator<<(std::ostream& os, const HandleDragCase& h) {
        return os << h.what;
    }
};

class HandleDrag : public ::testing::TestWithParam<HandleDragCase> {};

// The handle starts 250 above the area's point, so 320 pixels end 70 below it and close the area,
// while 200 end 50 above it and do not. After an earlier swipe on the band the same 200 pixels do
// close it, because from then on a release toggles the area whatever the distance.
TEST_P(HandleDrag, SwipesTheAreaDownLikeAPressOnTheArea) {
    const HandleDragCase& h = GetParam();
    ActivityWorld w;
    app::ActivityController& c = w.OpenTalk();
    engine::GameObject* area = w.Find("bottomPromptArea");
    const engine::Vector3 open = area->transform().position();
    if (h.bandSwipeFirst) {
        w.StrokeFrom(w.CentreOf("bottomPromptArea") + kAboveCentre, {0, -300});
        ASSERT_EQ(area->transform().position(), c.BottomEdge());
        // Opens the area again, so that the stroke on the handle starts from the same position in
        // all cases.
        c.CloseChat();
        ASSERT_EQ(area->transform().position(), open);
    }
    // The band swipe logs this line too, so only the increase belongs to the handle's stroke. It
    // must be exactly one: a second toggle on release would open the area again.
    const int swipesBefore = w.harness.log().Count(engine::LogLevel::Info, "swipedown");
    w.Stroke("blackbar", {0, -h.pixels});
    EXPECT_EQ(area->transform().position(), h.closes ? c.BottomEdge() : open) << h.what;
    EXPECT_EQ(w.harness.log().Count(engine::LogLevel::Info, "swipedown") - swipesBefore,
              h.closes ? 1 : 0);
    EXPECT_EQ(w.Shown("progressDotsContainer"), !h.closes);
}

INSTANTIATE_TEST_SUITE_P(
    Handle, HandleDrag,
    ::testing::Values(HandleDragCase{"far down", false, 320.0f, true},
                      HandleDragCase{"not past the area's point", false, 200.0f, false},
                      HandleDragCase{"far down after a band swipe", true, 320.0f, true},
                      HandleDragCase{"short after a band swipe", true, 200.0f, true}),
    [](const auto& info) {
        // gtest allows only letters, digits and underscores in a test name, so "not past the
        // area's point" becomes "not_past_the_areas_point".
        std::string name = info.param.what;
        std::ranges::replace(name, ' ', '_');
        std::erase(name, '\'');
        return name;
    });

// The handle has its own button and sits inside an area that reacts to releases as well. If one
// tap reached both, the two toggles would cancel out and the area would seem not to react.
TEST(TalkMode, ATapOnTheHandleTogglesTheAreaOnce) {
    ActivityWorld w;
    app::ActivityController& c = w.OpenTalk();
    w.Tap("blackbar");
    EXPECT_EQ(w.Find("bottomPromptArea")->transform().position(), c.BottomEdge());
    w.Tap("blackbar");
    EXPECT_EQ(w.Find("bottomPromptArea")->transform().position(), c.InitPromptAreaPos());
}

// The two swipe-down components differ only in their log lines.
struct DragLogCase {
    const char* component;
    bool logsPressAndDrag;
    friend std::ostream& operator<<(std::ostream& os, const DragLogCase& d) {
        return os << d.component;
    }
};

class DragLog : public ::testing::TestWithParam<DragLogCase> {};

TEST_P(DragLog, BothCloseTheAreaAndOnlySwipePromptLogsPressAndDrag) {
    const DragLogCase& d = GetParam();
    ActivityWorld w;
    app::ActivityController& c = w.OpenTalk();
    engine::GameObject* area = w.Find("bottomPromptArea");
    // Compares the text; == on two char pointers would compare addresses.
    if (std::string_view(d.component) == "ClickAndDrag") {
        // Removed at once, so that the stroke below is handled by one component and not by both.
        w.harness.engine().DestroyImmediate(area->GetComponent<app::SwipePrompt>());
        // A component added here has no controller until it is given one, as the scene builder
        // does for the other.
        area->AddComponent<app::ClickAndDrag>()->activity = &c;
    }
    const engine::Vector2 from = w.CentreOf("bottomPromptArea") + kAboveCentre;
    w.StrokeFrom(from, {0, -300});
    EXPECT_EQ(area->transform().position(), c.BottomEdge());
    EXPECT_TRUE(w.harness.log().Contains(engine::LogLevel::Info, "swipedown"));
    EXPECT_TRUE(w.harness.log().Contains(engine::LogLevel::Info, "y pos: "));
    EXPECT_EQ(w.harness.log().Contains(engine::LogLevel::Info, "mouse down"), d.logsPressAndDrag);
    EXPECT_EQ(w.harness.log().Contains(engine::LogLevel::Info, "mouse drag"), d.logsPressAndDrag);
}

INSTANTIATE_TEST_SUITE_P(Components, DragLog,
                         ::testing::Values(DragLogCase{"SwipePrompt", true},
                                           DragLogCase{"ClickAndDrag", false}));

struct BadResourceCase {
    const char* what;
    const char* text;  // null: no file
    friend std::ostream& operator<<(std::ostream& os, const BadResourceCase& b) {
        return os << b.what;
    }
};

// The bad resource is talk set 1, met on the first entry, or talk set 2, met after set 1 was
// shown to its end: then no prompt of the finished set may stay on display.
class BadResource : public ::testing::TestWithParam<std::tuple<BadResourceCase, bool>> {};

// Five kinds of bad file, each met on the first entry and after a finished set, make ten cases.
TEST_P(BadResource, LogsAnErrorAndShowsNoPrompts) {
    const auto& [b, afterAFinishedSet] = GetParam();
    const int badSet = afterAFinishedSet ? 2 : 1;
    ActivityWorld w;
    const std::string name = "chat_talk_set" + std::to_string(badSet);
    // The world has already written a good file for this set, so it has to go before talk is
    // entered. With a null text nothing replaces it, which is the missing file case.
    std::filesystem::remove(w.folder / (name + ".json"));
    if (b.text)
        w.WriteResource(name, b.text);
    app::ActivityController& c = w.OpenTalk();
    if (afterAFinishedSet) {
        for (int i = 0; i < 4; ++i)
            c.handleArrowClick();
        // Makes sure that a text is on display first. Otherwise the check for an empty text below
        // would pass without anything having been cleared.
        ASSERT_EQ(w.PromptText(), ActivityWorld::Prompt(1, 5));
        w.Tap("TalkButton");
    }
    EXPECT_TRUE(w.harness.log().Contains(engine::LogLevel::Error, "Chat prompt")) << b.what;
    EXPECT_TRUE(c.CurrentPrompts().empty());
    EXPECT_FALSE(c.Chatting());
    EXPECT_EQ(w.PromptText(), "");
    EXPECT_FALSE(w.Shown("advanceChatButton"));
    EXPECT_FALSE(w.Shown("progressDotsContainer"));
    // With no prompts loaded, the arrow and a swipe must leave the index at 0 and not reach into
    // the empty list.
    c.handleArrowClick();
    w.SwipePrompt(kRight);
    EXPECT_EQ(c.CurrentPromptIndex(), 0);
    EXPECT_EQ(w.PromptText(), "");
    EXPECT_EQ(c.titleText->text, "LET'S TALK!");
}

INSTANTIATE_TEST_SUITE_P(
    Resources, BadResource,
    ::testing::Combine(
        ::testing::Values(BadResourceCase{"missing", nullptr},
                          BadResourceCase{"not JSON", "{\"interactions\": ["},
                          BadResourceCase{"wrong member type", "{\"interactions\": 3}"},
                          BadResourceCase{"no sets", "{\"interactions\": []}"},
                          BadResourceCase{
                              "id out of range",
                              "{\"interactions\": [{\"prompts\": [\"a\"], \"id\": 4}]}"}),
        ::testing::Bool()),
    [](const auto& info) {
        // Both parts of the parameter go into the name, since gtest needs distinct names within a
        // suite: "not JSON" gives "not_JSON_on_first_entry" and "not_JSON_after_a_finished_set".
        std::string name = std::get<0>(info.param).what;
        std::ranges::replace(name, ' ', '_');
        return name + (std::get<1>(info.param) ? "_after_a_finished_set" : "_on_first_entry");
    });

}  // namespace
