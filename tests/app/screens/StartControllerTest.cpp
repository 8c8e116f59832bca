/*
 * Drives the start screen by taps and drags and checks its instruction pages, dots, voice-over and
 * exits. Each test boots a StartWorld, usually calls BeginInstructions to reach page 0, then moves
 * among pages 0 to 2 by arrow or swipe; going forward from page 2 leads to the landing screen. The
 * page index on the controller is the state that text, picture, dots and clips must agree with.
 * Voice-over is observed through log lines, so tests that care about timing clear the log first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/screens/StartController.h"
#include "tests/app/screens/StartTestScene.h"

namespace app {
namespace {

using entry_test::EntryWorld;

// The colours come from the controller, so a change of palette there does not break the tests.
constexpr engine::Color kGrey = StartController::kUnfilledDot;
constexpr engine::Color kBlue = StartController::kFilledDot;

// The app booted into a start screen wired as the scene wires it.
class StartWorld : public EntryWorld {
  public:
    // A negative value leaves the preference unset, while 0 is really stored, so the two cases can
    // be told apart. The value is written before Boot so that the screen finds it in place from
    // the start.
    explicit StartWorld(int instructionsViewed = -1) {
        if (instructionsViewed >= 0)
            prefs().SetInt("InstructionsViewed", instructionsViewed);
        Register("Start", entry_test::BuildStartTestScene);
        Boot();
    }

    // Valid only while the start screen is loaded. Tests that wait for the change to the landing
    // screen look at the scene by name afterwards.
    StartController& start() { return *Module<StartController>(); }

    void BeginInstructions() { Tap("HandleStart"); }
    void Forward() { Tap("advanceInstructions"); }
    void Back() { Tap("backClicked"); }
    // A stroke across the swipe area by dx pixels (negative: to the left).
    void Swipe(float dx) {
        // The stroke starts in the middle of the area and runs level, so only the sign and length
        // of dx vary.
        const engine::Vector2 from = CentreOf("swipeArea");
        Drag(from, from + engine::Vector2{dx, 0});
    }

    std::vector<engine::Color> Dots() {
        std::vector<engine::Color> colours;
        // Read in child order, so the first colour belongs to page 0.
        engine::Transform& dots = start().progressDotsContainer->transform();
        for (int i = 0; i < dots.childCount(); ++i)
            colours.push_back(dots.GetChild(i)->GetComponent<engine::UiImage>()->color);
        return colours;
    }

    // The voice-over clips asked for so far, in order (the test folder has none, so each
    // request leaves a "Clip not found" line).
    std::vector<std::string> SpokenClips() const {
        std::vector<std::string> clips;
        const std::string prefix = "Clip not found: ";
        // Other log lines are skipped and the prefix is cut off, leaving bare clip names. After a
        // log Clear only later requests are found.
        for (const auto& line : harness.log().Lines()) {
            if (line.text.starts_with(prefix))
                clips.push_back(line.text.substr(prefix.size()));
        }
        return clips;
    }
};

TEST(StartControllerTest, OpensOnTheStartPanelWithTheWelcomeAndTheFirstDotFilled) {
    StartWorld world;
    ASSERT_NE(world.Module<StartController>(), nullptr);
    EXPECT_TRUE(world.IsShown("startUI"));
    EXPECT_TRUE(world.IsShown("cloud"));
    EXPECT_FALSE(world.IsShown("instructions"));
    EXPECT_FALSE(world.IsShown("m_testInfo"));
    EXPECT_FALSE(world.IsShown("skipButton"));
    EXPECT_EQ(world.start().onboardingText->text, world.start().currentPrompts[0]);
    EXPECT_EQ(world.Dots(), (std::vector{kBlue, kGrey, kGrey}));
    // Compared as a whole list, so a second clip requested on opening would fail the test too.
    EXPECT_EQ(world.SpokenClips(), std::vector<std::string>{"VO/app1_menu"});
    EXPECT_TRUE(world.harness.log().Contains("logging start event"));
    EXPECT_TRUE(world.IsShown("m_topBar"));
    EXPECT_TRUE(world.IsShown("m_menuButton"));
    EXPECT_FALSE(world.IsShown("m_homeButton"));
}

TEST(StartControllerTest, TheHudMenuButtonDoesNothingHere) {
    StartWorld world;
    // On the landing screen the same button leads to forgetting this list. Here it must survive
    // the tap and the frames after it.
    world.prefs().SetString("SavedImages", "/somewhere/photo.jpg,");
    world.Tap("m_menuButton");
    world.harness.Step(5);
    EXPECT_EQ(world.prefs().GetString("SavedImages"), "/somewhere/photo.jpg,");
    EXPECT_EQ(world.Mode(), AppMode::START);
}

TEST(StartControllerTest, TheAboutButtonOpensTheAboutScreenUntilTheInstructionsBegin) {
    StartWorld world;
    world.Tap("aboutButton");
    EXPECT_TRUE(world.IsShown("m_aboutScreen"));
    world.Tap("HideAboutScreen");
    EXPECT_FALSE(world.IsShown("m_aboutScreen"));

    world.BeginInstructions();
    EXPECT_FALSE(world.start().aboutButton->enabled());
    EXPECT_FALSE(world.start().aboutButton->interactable);
}

TEST(StartControllerTest, TheStartButtonShowsTheInstructionsUnlessTheyWereViewed) {
    struct Case {
        int instructionsViewed;  // -1: never stored
        bool instructions;
    };
    // Only the exact value 1 counts as viewed: never stored, 0 and 2 all show the instructions.
    // With 1 the button goes straight to the landing mode and the start panel is left as it was.
    for (const Case& c : {Case{-1, true}, Case{0, true}, Case{2, true}, Case{1, false}}) {
        StartWorld world(c.instructionsViewed);
        const std::string label = "InstructionsViewed " + std::to_string(c.instructionsViewed);
        world.BeginInstructions();
        EXPECT_EQ(world.IsShown("instructions"), c.instructions) << label;
        EXPECT_EQ(world.IsShown("skipButton"), c.instructions) << label;
        EXPECT_EQ(world.IsShown("progressDotsContainer"), c.instructions) << label;
        EXPECT_EQ(world.IsShown("startUI"), !c.instructions) << label;
        EXPECT_EQ(world.IsShown("cloud"), !c.instructions) << label;
        // The start screen can still be read when the mode is already LANDING, because nothing
        // here waits for the module to change.
        EXPECT_EQ(world.start().aboutButton->enabled(), !c.instructions) << label;
        EXPECT_EQ(world.start().aboutButton->interactable, !c.instructions) << label;
        EXPECT_EQ(world.Mode(), c.instructions ? AppMode::START : AppMode::LANDING) << label;
    }
}

TEST(StartControllerTest, SwipesGoForwardOrBackBySignWithNoMinimumDistance) {
    struct Case {
        float dx;
        int page;  // from page 1
        // The logged number is the page being left: a swipe back from page 1 to page 0 writes
        // "swiped back: 1".
        bool loggedBack;
    };
    // Starting from page 1 leaves room in both directions. A single pixel is enough: -1 leads to
    // page 2 and 1 to page 0, just as 400 pixels do. With 0 there is no direction and the page
    // stays.
    const Case cases[] = {
        {-1, 2, false}, {-400, 2, false}, {1, 0, true}, {400, 0, true}, {0, 1, false},
    };
    for (const Case& c : cases) {
        StartWorld world;
        const std::string label = "dx " + std::to_string(c.dx);
        world.BeginInstructions();
        world.Forward();
        ASSERT_EQ(world.start().currentPromptIndex, 1) << label;
        world.Swipe(c.dx);
        EXPECT_EQ(world.start().currentPromptIndex, c.page) << label;
        EXPECT_EQ(world.start().onboardingText->text,
                  world.start().currentPrompts[static_cast<std::size_t>(c.page)])
            << label;
        EXPECT_EQ(world.harness.log().Contains("swiped back: 1"), c.loggedBack) << label;
    }
}

TEST(StartControllerTest, ThePageShowsItsTextAndPicture) {
    StartWorld world;
    world.BeginInstructions();
    // One step forward per round, so the loop's value is the page on show; it indexes both the
    // images and the prompts, which must stay in step.
    for (int page : {1, 2}) {
        world.Forward();
        EXPECT_EQ(world.start().imageContainer->sprite,
                  world.start().images[static_cast<std::size_t>(page)]);
        EXPECT_EQ(world.start().onboardingText->text,
                  world.start().currentPrompts[static_cast<std::size_t>(page)]);
    }
    world.Back();
    EXPECT_EQ(world.start().imageContainer->sprite, world.start().images[1]);
}

TEST(StartControllerTest, TheBackArrowOnTheFirstPageKeepsItAndClearsTheFlag) {
    StartWorld world;
    world.BeginInstructions();
    world.Back();
    EXPECT_EQ(world.start().currentPromptIndex, 0);
    EXPECT_TRUE(world.harness.log().Contains("swiped back: 0"));
    // A flag left set would let the next gesture be taken for a press of the back arrow, even
    // though this press had no page to go to.
    EXPECT_FALSE(world.start().backBtnClicked);
    EXPECT_EQ(world.Dots(), (std::vector{kBlue, kGrey, kGrey}));
}

TEST(StartControllerTest, TheBackArrowGoesBackAfterASwipeFromFurtherRight) {
    StartWorld world;
    world.BeginInstructions();
    // Two strokes lead from page 0 to page 2. If the arrow's tap were then measured from where the
    // last stroke began, it would look like a move to the left and go forward, out of the
    // instructions, instead of back to page 1.
    world.Swipe(-300);  // begins right of the back arrow
    world.Swipe(-300);
    ASSERT_EQ(world.start().currentPromptIndex, 2);
    world.Back();
    EXPECT_EQ(world.start().currentPromptIndex, 1);
}

// A finger rarely lifts exactly where it landed; an arrow goes its own way whichever way the
// finger slid while it stayed on the arrow.
TEST(StartControllerTest, ArrowsGoTheirOwnWayWhenTheFingerSlidesOnThem) {
    struct Case {
        std::string arrow;
        float slide;
        int page;  // from page 1
    };
    // As a plain swipe, a slide of -30 would go forward and 30 would go back. On an arrow the
    // direction of the slide must not count, and the page must change once, not once for the press
    // and again for the slide.
    const Case cases[] = {
        {"backClicked", -30, 0},         {"backClicked", 0, 0},          {"backClicked", 30, 0},
        {"advanceInstructions", -30, 2}, {"advanceInstructions", 30, 2},
    };
    for (const Case& c : cases) {
        StartWorld world;
        const std::string label = c.arrow + " slid " + std::to_string(c.slide);
        world.BeginInstructions();
        world.Forward();
        const engine::Vector2 at = world.CentreOf(c.arrow);
        world.Drag(at, at + engine::Vector2{c.slide, 0});
        EXPECT_EQ(world.start().currentPromptIndex, c.page) << label;
        EXPECT_FALSE(world.start().backBtnClicked) << label;
        // A tap on the swipe area afterwards is no swipe: it changes nothing.
        world.Tap("swipeArea");
        EXPECT_EQ(world.start().currentPromptIndex, c.page) << label;
    }
}

TEST(StartControllerTest, DotsFillUpToThePageOnShow) {
    enum Move { F, B };
    struct Case {
        std::string name;
        std::vector<Move> moves;
        std::vector<engine::Color> dots;
    };
    // The dots depend on the current page, not on the furthest one reached: after 0 1 2 1 the
    // third dot is grey again. Going back on page 0 keeps its own dot filled.
    const Case cases[] = {
        {"first page", {}, {kBlue, kGrey, kGrey}},
        {"0 1", {F}, {kBlue, kBlue, kGrey}},
        {"0 1 2", {F, F}, {kBlue, kBlue, kBlue}},
        {"0 1 2 1", {F, F, B}, {kBlue, kBlue, kGrey}},
        {"0 1 0", {F, B}, {kBlue, kGrey, kGrey}},
        {"0 1 2 1 0", {F, F, B, B}, {kBlue, kGrey, kGrey}},
        {"0 1 2 1 2", {F, F, B, F}, {kBlue, kBlue, kBlue}},
        {"back on page 0", {B}, {kBlue, kGrey, kGrey}},
    };
    for (const Case& c : cases) {
        StartWorld world;
        world.BeginInstructions();
        for (Move move : c.moves)
            move == F ? world.Forward() : world.Back();
        EXPECT_EQ(world.Dots(), c.dots) << c.name;
    }
}

TEST(StartControllerTest, LeavingTheLastPageOrSkippingOpensTheLandingScreen) {
    struct Case {
        std::string name;
        std::function<void(StartWorld&)> leave;
    };
    const Case cases[] = {
        {"forward arrow on page 2",
         [](StartWorld& w) {
             // Three moves from page 0: two reach page 2 and the third leaves it. The swipe case
             // below counts the same way.
             for (int i = 0; i < 3; ++i)
                 w.Forward();
         }},
        {"swipe left on page 2",
         [](StartWorld& w) {
             for (int i = 0; i < 3; ++i)
                 w.Swipe(-200);
         }},
        {"skip on page 0", [](StartWorld& w) { w.Tap("skipButton"); }},
    };
    for (const Case& c : cases) {
        StartWorld world;
        // This test waits for the module to change, so the landing mode needs a scene to load; a
        // bare root is enough to see that it arrived.
        world.Register("Landing", [](engine::Scene& scene) { scene.CreateRoot("LandingScreen"); });
        world.BeginInstructions();
        c.leave(world);
        EXPECT_EQ(world.Mode(), AppMode::LANDING) << c.name;
        world.WaitForModuleChange();
        EXPECT_TRUE(world.IsShown("LandingScreen")) << c.name;
        EXPECT_FALSE(world.IsShown("StartScreen")) << c.name;
    }
}

TEST(StartControllerTest, EachPageIsReadAloudAfterHalfASecond) {
    struct Case {
        int page;
        std::vector<std::string> clips;
    };
    // Page 0 has two clips that must come in this order; the other pages have one each.
    const Case cases[] = {
        {0, {"VO/app1_menu_parent1", "VO/app1_menu_parent2"}},
        {1, {"VO/app1_menu_parent3"}},
        {2, {"VO/app1_menu_parent4"}},
    };
    for (const Case& c : cases) {
        StartWorld world;
        world.BeginInstructions();
        for (int i = 0; i < c.page; ++i)
            world.Forward();
        // Clearing drops the welcome clip, so that only what the page on show asks for is counted.
        world.harness.log().Clear();
        // At 0.4 seconds the half-second pause must still be running. The further second brings
        // the total to 1.4, past the pause and long enough for both clips of page 0.
        world.harness.RunFor(0.4);
        EXPECT_TRUE(world.SpokenClips().empty()) << "page " << c.page;
        world.harness.RunFor(1.0);
        EXPECT_EQ(world.SpokenClips(), c.clips) << "page " << c.page;
    }
}

TEST(StartControllerTest, AnewPageCancelsTheSequenceOfTheLastOne) {
    StartWorld world;
    world.BeginInstructions();
    world.Forward();  // before page 0's first clip
    world.harness.log().Clear();
    // Two seconds is well past page 0's own half-second pause, so its clips would appear in the
    // list if turning the page had not cancelled them.
    world.harness.RunFor(2.0);
    EXPECT_EQ(world.SpokenClips(), std::vector<std::string>{"VO/app1_menu_parent3"});
}

TEST(StartControllerTest, TheHiddenTestButtonRevealsTheTestPanelOnce) {
    StartWorld world;
    EXPECT_FALSE(world.IsShown("m_testInfo"));
    world.Tap("m_cheatButton");
    EXPECT_TRUE(world.IsShown("m_testInfo"));
    // The panel is hidden by hand so that a second reveal would be visible; the next tap must
    // leave it hidden.
    world.start().m_testInfo->SetActive(false);
    world.Tap("m_cheatButton");
    EXPECT_FALSE(world.IsShown("m_testInfo"));
}

}  // namespace
}  // namespace app
