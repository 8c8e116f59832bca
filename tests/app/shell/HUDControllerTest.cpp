/*
 * Checks which parts of the heads-up bar show for a set of element flags and where button presses
 * go. LoadBar builds a small scene and hands back the controller, tests call ShowHUDElements or
 * HideButtons on it, and the Shown helpers read the result from the objects themselves. Presses go
 * through the buttons' onClick or straight to the controller's method.
 */
#include <gtest/gtest.h>

#include "app/shell/HUDController.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineHarness.h"

using app::HUDController;
using app::HUDElements;

namespace {

// Makes a combination that is written as a plain number. For instance 7 is 3 plus 4, and the 4
// adds the home button.
constexpr auto E(int bits) {
    return static_cast<HUDElements>(bits);
}

struct Bar {
    bool label = true;
    bool bottom = true;
};

// Loads a heads-up bar scene; the label and the bottom menu can be left out.
HUDController& LoadBar(testing_support::EngineHarness& h, Bar bar = {}) {
    h.engine().scenes().RegisterBuilder("Bar", [bar](engine::Scene& scene) {
        engine::GameObject* root = scene.CreateRoot("HUD");
        engine::GameObject* top = engine::GameObject::Create("m_topBar", &root->transform());
        auto* hud = root->AddComponent<HUDController>();
        hud->m_topBar = top;
        hud->m_homeButton = engine::GameObject::Create("m_homeButton", &top->transform())
                                ->AddComponent<engine::Button>();
        hud->m_menuButton = engine::GameObject::Create("m_menuButton", &top->transform())
                                ->AddComponent<engine::Button>();
        // Left out, the handle stays empty. The handle is to the object and not to its Text, so a
        // test that reads the words has to fetch the component.
        if (bar.label) {
            auto* label = engine::GameObject::Create("m_activityLabel", &top->transform());
            label->AddComponent<engine::Text>();
            hud->m_activityLabel = label;
        }
        if (bar.bottom)
            hud->m_bottomMenu = engine::GameObject::Create("m_bottomMenu", &root->transform());
    });
    // Instance is dereferenced right after the load with no frame in between, so the controller
    // has to register itself while the scene loads.
    h.engine().scenes().LoadSceneNow("Bar", engine::LoadSceneMode::Single);
    return *HUDController::Instance;
}

// Reads the object's own switch and not its parents', so a button inside a hidden top bar is still
// judged by itself. An empty handle counts as not shown, which lets the case without a label use
// the same checks.
bool Shown(const engine::Handle<engine::GameObject>& o) {
    return o && o->activeSelf();
}
bool Shown(const engine::Handle<engine::Button>& b) {
    return b && b->gameObject().activeSelf();
}

class HUDControllerTest : public ::testing::Test {
  protected:
    HUDController& Load(Bar bar = {}) { return LoadBar(h, bar); }

    testing_support::EngineHarness h;
};

TEST_F(HUDControllerTest, BarStartsHidden) {
    HUDController& hud = Load();
    EXPECT_FALSE(Shown(hud.m_topBar));
    EXPECT_FALSE(Shown(hud.m_homeButton));
    EXPECT_FALSE(Shown(hud.m_menuButton));
    EXPECT_FALSE(Shown(hud.m_activityLabel));
    EXPECT_FALSE(Shown(hud.m_bottomMenu));
}

TEST(HUDVisibilityTest, ElementsShowAsRequested) {
    struct Case {
        const char* name;
        Bar bar;
        HUDElements elements;
        bool top, home, menu, label, bottom;
    };
    // In each row the top bar is expected exactly when the home button, menu button or label is.
    // That is why TOP_BAR alone shows nothing and the label alone brings the bar with it.
    const Case cases[] = {
        {"top bar alone hides everything",
         {},
         HUDElements::TOP_BAR,
         false,
         false,
         false,
         false,
         false},
        {"3: top bar and menu", {}, E(3), true, false, true, false, false},
        {"7: top bar, menu and home", {}, E(7), true, true, true, false, false},
        {"all", {}, HUDElements::ALL, true, true, true, true, true},
        {"label alone brings the top bar",
         {},
         HUDElements::ACTIVITY_LABEL,
         true,
         false,
         false,
         true,
         false},
        {"bottom menu without a label",
         {.label = false},
         HUDElements::BOTTOM_MENU,
         false,
         false,
         false,
         false,
         true},
        {"none", {}, HUDElements::NONE, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case, so nothing shown by one row is left over for the next.
        testing_support::EngineHarness fresh;
        HUDController* hud = &LoadBar(fresh, c.bar);
        hud->ShowHUDElements(c.elements);
        EXPECT_EQ(Shown(hud->m_topBar), c.top);
        EXPECT_EQ(Shown(hud->m_homeButton), c.home);
        EXPECT_EQ(Shown(hud->m_menuButton), c.menu);
        EXPECT_EQ(Shown(hud->m_activityLabel), c.label);
        EXPECT_EQ(Shown(hud->m_bottomMenu), c.bottom);
    }
}

TEST_F(HUDControllerTest, ButtonsReachTheCurrentHandlerOnly) {
    HUDController& hud = Load();
    std::vector<HUDElements> heard;
    hud.m_homeButton->onClick.Invoke();
    EXPECT_TRUE(heard.empty());

    hud.ShowHUDElements(E(7), [&](HUDElements e) { heard.push_back(e); });
    hud.m_homeButton->onClick.Invoke();
    hud.m_menuButton->onClick.Invoke();
    EXPECT_EQ(heard, (std::vector<HUDElements>{HUDElements::HOME, HUDElements::MENU}));

    // The flags are the same as before and only the handler is missing, so a count that stays at 2
    // is due to the handler alone.
    hud.ShowHUDElements(E(7));
    hud.m_homeButton->onClick.Invoke();
    EXPECT_EQ(heard.size(), 2u) << "a call without a handler drops the old one";
}

TEST_F(HUDControllerTest, HideButtonsHidesAllAndDropsTheHandler) {
    HUDController& hud = Load();
    int presses = 0;
    hud.ShowHUDElements(HUDElements::ALL, [&](HUDElements) { ++presses; });
    hud.HideButtons();
    EXPECT_FALSE(Shown(hud.m_topBar));
    EXPECT_FALSE(Shown(hud.m_bottomMenu));
    // Calls the controller directly instead of the hidden button. A zero count therefore shows
    // that the handler is gone, not merely that the button is out of reach.
    hud.OnMenuButton();
    EXPECT_EQ(presses, 0);
}

TEST_F(HUDControllerTest, ActivityLabelTakesTheText) {
    HUDController& hud = Load();
    hud.setActivityLabel("Talk");
    EXPECT_EQ(hud.m_activityLabel->GetComponent<engine::Text>()->text, "Talk");
}

}  // namespace
