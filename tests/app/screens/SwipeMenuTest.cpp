/*
 * Drives a swipe menu with simulated finger strokes and checks where the strip stops, which dot is
 * lit and what is logged. Tests build a fresh scene, step the harness past the first frame so that
 * the menu has its page width and dots, then make strokes and let simulated time run before
 * reading the result. Positions are compared in page widths, and dots as whole colour lists, so a
 * wrong number of dots fails just as a wrong colour does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/screens/SwipeMenu.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "tests/app/screens/SwipeMenuTestScene.h"

namespace app {
namespace {

using engine::Color;
using engine::Vector2;
using swipe_test::MenuLayout;
using swipe_test::SwipeMenuTestScene;

constexpr Color kWhite = SwipeMenu::kCurrentDotColor;
constexpr Color kBlack = SwipeMenu::kOtherDotColor;

// Strokes in pixels. The sideways ones are long enough to count as swipes, while kUp is just as
// long but is refused for its direction.
const Vector2 kLeft{-300, 0};
const Vector2 kRight{300, 0};
const Vector2 kUp{0, 300};

// Dots in page order: the given one white, the rest black (none white for -1).
std::vector<Color> DotsWithWhite(int count, int white) {
    std::vector<Color> dots(static_cast<std::size_t>(count), kBlack);
    // A white index past the end is ignored just as -1 is, so DotsWithWhite(0, 0) is simply an
    // empty list.
    if (white >= 0 && white < count)
        dots[static_cast<std::size_t>(white)] = kWhite;
    return dots;
}

TEST(SwipeMenuTest, PageWidthIsTheViewportsWidthFromTheFirstFrame) {
    SwipeMenuTestScene scene({.viewportWidth = 800});
    // Until a frame has run, the menu reports 100 whatever the viewport's width, so strokes and
    // page positions make sense only after a step.
    EXPECT_FLOAT_EQ(scene.PageWidth(), 100.0f);
    scene.ui.harness.Step();
    EXPECT_FLOAT_EQ(scene.PageWidth(), 800.0f);
}

TEST(SwipeMenuTest, OneDotPerPageRoundedHalfToEvenAtTheEndOfTheFirstFrame) {
    struct Case {
        float viewportWidth;
        float pages;
        int dots;
    };
    // The halves show the rounding: 2.5 pages give 2 dots and 3.5 give 4, in both cases the even
    // neighbour. Half a page rounds to 0, so a menu may have no dots at all.
    const Case cases[] = {
        {1080, 3.0f, 3}, {1080, 2.5f, 2}, {1080, 3.5f, 4}, {800, 1.0f, 1},
        {800, 2.4f, 2},  {800, 2.6f, 3},  {1080, 0.5f, 0},
    };
    for (const Case& c : cases) {
        SwipeMenuTestScene scene({.viewportWidth = c.viewportWidth, .pages = c.pages});
        const std::string label = std::to_string(c.pages) + " pages";
        EXPECT_EQ(scene.dotsContainer->transform().childCount(), 0) << label;
        scene.ui.harness.Step();
        EXPECT_EQ(scene.DotColours(), DotsWithWhite(c.dots, 0)) << label;
        EXPECT_EQ(scene.dotsContainer->transform().childCount(), c.dots) << label;
        // More frames must not make the dots a second time.
        scene.ui.harness.Step(5);
        EXPECT_EQ(scene.menu->ProgressDots().size(), static_cast<std::size_t>(c.dots)) << label;
    }
}

TEST(SwipeMenuTest, DotsAreCopiesOfTheTemplateUnderTheContainer) {
    SwipeMenuTestScene scene;
    scene.ui.harness.Step();
    for (int i = 0; i < 3; ++i) {
        engine::Transform* dot = scene.dotsContainer->transform().GetChild(i);
        EXPECT_EQ(dot->gameObject().name(), "progressDot");
        EXPECT_EQ(dot->GetComponent<engine::RectTransform>()->sizeDelta(),
                  SwipeMenuTestScene::kDotSize);
    }
}

TEST(SwipeMenuTest, SwipesMoveOnePageAndStopAtTheEnds) {
    struct Case {
        std::string name;
        MenuLayout layout;
        std::vector<Vector2> strokes;
        float pageShown;  // strip x in page widths, as a positive number
        std::vector<Color> dots;
    };
    // The page shown stays between 0 and the last page: three left strokes on three pages end at
    // 2. A stroke against an end is not saved up either, so left then right twice rests on page 0.
    const Case cases[] = {
        {"left three times", {}, {kLeft, kLeft, kLeft}, 2, DotsWithWhite(3, 2)},
        {"right on the first page", {}, {kRight}, 0, DotsWithWhite(3, 0)},
        {"left then right", {}, {kLeft, kRight}, 0, DotsWithWhite(3, 0)},
        {"left then right twice", {}, {kLeft, kRight, kRight}, 0, DotsWithWhite(3, 0)},
        {"left twice then right", {}, {kLeft, kLeft, kRight}, 1, DotsWithWhite(3, 1)},
        {"a vertical swipe stays", {}, {kLeft, kUp}, 1, DotsWithWhite(3, 1)},
        {"strip narrower than the viewport", {.pages = 0.5f}, {kLeft}, 0, {}},
        // Extra children count towards the page index but are never coloured: two pages
        // along with 4 children is index round(2 / 3 * 4) = 3, past the last dot.
        {"other children in the dot row",
         {.otherDotContainerChildren = 1},
         {kLeft, kLeft},
         2,
         DotsWithWhite(3, -1)},
        // Three pages along with 9 children is index 4.5, which rounds to the even 4.
        {"page index halves to even",
         {.pages = 6, .otherDotContainerChildren = 3},
         {kLeft, kLeft, kLeft},
         3,
         DotsWithWhite(6, 4)},
    };
    for (const Case& c : cases) {
        SwipeMenuTestScene scene(c.layout);
        scene.ui.harness.Step(2);
        for (Vector2 stroke : c.strokes) {
            scene.SwipeOverMenu(stroke);
            // The pause is shorter than the second a dot takes to change colour, so the next
            // stroke can begin while dots are still turning. The full second after the loop lets
            // the last change finish.
            scene.ui.harness.RunFor(0.6);
        }
        scene.ui.harness.RunFor(1.0);
        // The strip moves left as the page number grows, hence the minus sign: page 2 at a width
        // of 1080 is x = -2160.
        EXPECT_FLOAT_EQ(scene.StripX(), -c.pageShown * scene.PageWidth()) << c.name;
        EXPECT_EQ(scene.DotColours(), c.dots) << c.name;
    }
}

TEST(SwipeMenuTest, TheStripSlidesOverTheSwipeSpeedWhileTheDotsTurnOverOneSecond) {
    SwipeMenuTestScene scene;
    scene.menu->SetSwipeSpeed(0.4f);
    scene.ui.harness.Step(2);
    scene.SwipeOverMenu(kLeft);
    const float page = scene.PageWidth();
    // Half of the 0.4 second slide. The bounds only ask that the strip is clearly between two
    // pages, so the test does not depend on the exact curve of the movement.
    scene.ui.harness.RunFor(0.2);
    EXPECT_LT(scene.StripX(), -0.05f * page);
    EXPECT_GT(scene.StripX(), -0.95f * page);
    const std::vector<Color> halfway = scene.DotColours();
    EXPECT_GT(halfway[0].r, 0.05f);
    EXPECT_LT(halfway[0].r, 0.95f);
    // Now 0.45 seconds have run: the slide is over, but the dots have more than half a second to
    // go.
    scene.ui.harness.RunFor(0.25);
    EXPECT_FLOAT_EQ(scene.StripX(), -page);
    EXPECT_NE(scene.DotColours(), DotsWithWhite(3, 1));
    // At 1.05 seconds the dots have finished too.
    scene.ui.harness.RunFor(0.6);
    EXPECT_EQ(scene.DotColours(), DotsWithWhite(3, 1));
}

TEST(SwipeMenuTest, OnlyFinishedSwipesOverTheMenuAreLogged) {
    struct Case {
        std::string name;
        bool overMenu;
        Vector2 stroke;
        std::string line;  // empty: nothing logged
        float pageShown;
    };
    // A right swipe on the first page is logged although the strip has nowhere to go, so the log
    // line tells of the gesture and not of a page change.
    const Case cases[] = {
        {"left", true, kLeft, "swiped!Left", 1},
        {"right", true, kRight, "swiped!Right", 0},
        {"too short to be a swipe", true, {-40, 0}, "", 0},
        {"vertical, refused by the recognizer", true, kUp, "", 0},
        {"begun outside the menu", false, kLeft, "", 0},
    };
    for (const Case& c : cases) {
        SwipeMenuTestScene scene;
        scene.ui.harness.Step(2);
        // Drops what the setup logged, so the count below covers this stroke alone.
        scene.ui.harness.log().Clear();
        const engine::Rect menu = scene.MenuOnScreen();
        // The outside stroke starts 300 below the menu's lowest y, at the same x, so only its
        // starting place sets it apart from the first case.
        const Vector2 from = c.overMenu ? menu.Center() : Vector2{menu.Center().x, menu.y - 300};
        scene.Swipe(from, c.stroke);
        scene.ui.harness.RunFor(1.0);
        const int swipedLines = scene.ui.harness.log().Count(engine::LogLevel::Info, "swiped!");
        // Counting the shared prefix also catches a second line or one with the wrong direction;
        // the full line is checked after it.
        EXPECT_EQ(swipedLines, c.line.empty() ? 0 : 1) << c.name;
        if (!c.line.empty()) {
            EXPECT_TRUE(scene.ui.harness.log().Contains(engine::LogLevel::Info, c.line)) << c.name;
        }
        EXPECT_FLOAT_EQ(scene.StripX(), -c.pageShown * scene.PageWidth()) << c.name;
    }
}

TEST(SwipeMenuTest, HandleNextOnlyLogsAndIsCallableByName) {
    SwipeMenuTestScene scene;
    scene.ui.harness.Step(2);
    EXPECT_TRUE(scene.menu->CallMethod("HandleNext"));
    EXPECT_TRUE(scene.ui.harness.log().Contains(engine::LogLevel::Info, "next menu"));
    EXPECT_FLOAT_EQ(scene.StripX(), 0.0f);
    EXPECT_EQ(scene.DotColours(), DotsWithWhite(3, 0));
}

TEST(SwipeMenuTest, AMenuWithoutItsPartsLogsInsteadOfMakingDots) {
    SwipeMenuTestScene scene;
    // Must come before the first step, because the dots are made at the end of that frame.
    scene.menu->SetProgressDotTemplate(nullptr);
    scene.ui.harness.Step(2);
    EXPECT_TRUE(scene.menu->ProgressDots().empty());
    EXPECT_TRUE(scene.ui.harness.log().Contains(engine::LogLevel::Error, "cannot make its dots"));
    scene.SwipeOverMenu(kLeft);
    scene.ui.harness.RunFor(1.0);
    // Missing dots must not stop paging: the strip still moves one page.
    EXPECT_FLOAT_EQ(scene.StripX(), -scene.PageWidth());
}

}  // namespace
}  // namespace app
