/*
 * Builds the start screen on one canvas: a welcome panel, the instruction pages with their swipe
 * area and arrows, and the progress dots with the skip button. BuildStartScene adds the
 * StartController first, because the helpers store the objects they make in its fields and bind
 * the buttons to its methods by name. Elements are given an upright placement when created and a
 * wide one through Wide. Nothing here reacts to input itself; the controller's methods do.
 */
#include <any>
#include <string>

#include "app/Version.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneParts.h"
#include "app/scenes/SlicedSprite.h"
#include "app/screens/StartController.h"
#include "app/shell/OrientationLayout.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace app {

namespace {

using namespace scene_parts;
using engine::GameObject;

// The arrows reach 490 to either side of the middle in the upright layout (390 + 100), inside the
// canvas's half width of 540.
constexpr engine::Vector2 kArrowSize{200, 200};
constexpr float kControlsY = -760;
// Wide screens: the picture on the left, the words and the controls on the right, all below
// the bar (the canvas is 1080 high there, the bar takes its top 190); the swipe area stops
// above the controls, which would otherwise lie on it.
constexpr float kWideRightX = 470;
// The 200 high arrows span -520 to -320 here. The wide swipe area, 650 high around 25, spans -300
// to 350, so it clears them by 20 and ends where the bar begins (540 - 190 = 350).
constexpr float kWideControlsY = -420;

// Part of the start panel, so it leaves with it when the instructions begin.
void AddTestInfo(OrientationLayout& layout, GameObject& startPanel, StartController& start) {
    GameObject& info = AddElement(startPanel, "m_testInfo", {860, 360}, {0, 160});
    auto* panel = info.AddComponent<engine::UiImage>();
    // Slicing needs a border, so the panel gets its own copy of the sprite with 64 on every side;
    // setting it on the loaded sprite would change it for other users of the cache.
    panel->sprite = SlicedSprite("panel", 64.0f);
    panel->type = engine::ImageType::Sliced;
    AddText(AddStretched(info, "Label"), std::string("Test build\n") + kAppName + " " + kAppVersion,
            56);
    Wide(layout, info, Placement::At({0, -80}, {860, 360}));
    start.m_testInfo = &info;
}

// The object names can differ from the method names, but the text passed to AddPersistentListener
// must name a method of StartController.
void AddStartPanel(OrientationLayout& layout, GameObject& canvas, StartController& start) {
    GameObject& panel = AddStretched(canvas, "startUI");
    start.startUI = &panel;
    start.cloud = &Wide(layout, AddImage(AddElement(panel, "cloud", {560, 280}, {0, 470}), "cloud"),
                        Placement::At({-430, 180}, {560, 280}));
    Wide(layout,
         AddText(AddElement(panel, "Welcome", {960, 260}, {0, 160}),
                 "Look, talk and play\nwith your photos", 72)
             .gameObject(),
         Placement::At({-430, -130}, {900, 260}));
    engine::Button& begin = AddButton(panel, "HandleStart", "start_button", {520, 220}, {0, -260});
    begin.onClick.AddPersistentListener(&start, "HandleStart");
    Wide(layout, begin.gameObject(), Placement::At({kWideRightX, -20}, {520, 220}));
    // No click is bound here for this button or the cheat button; the controller only receives
    // their pointers.
    start.aboutButton = &AddButton(panel, "aboutButton", "about", {170, 170}, {-400, kControlsY});
    // Anchored to the bottom left corner of a wide screen rather than the middle: the centre is
    // 130 in from both edges, which leaves 45 free beside the 170 wide button.
    Wide(layout, start.aboutButton->gameObject(), Placement::At({130, 130}, {170, 170}, {0, 0}));
    // A tester's way in, out of a child's reach: it takes presses but draws nothing.
    start.m_cheatButton =
        &AddButton(panel, "m_cheatButton", "test_button", {130, 130}, {460, -880});
    start.m_cheatButton->GetComponent<engine::UiImage>()->color = engine::Color::Clear();
    Wide(layout, start.m_cheatButton->gameObject(), Placement::At({870, -460}, {130, 130}));
    AddTestInfo(layout, panel, start);
}

// The swipe area takes the press and release of a swipe. The back arrow notes the pointer
// where it is released, so neither an earlier swipe's start nor the finger sliding on the
// arrow turns it into a forward one.
void AddInstructions(OrientationLayout& layout, GameObject& canvas, StartController& start) {
    GameObject& panel = AddStretched(canvas, "instructions");
    start.instructions = &panel;

    GameObject& swipeArea = Wide(layout, AddElement(panel, "swipeArea", {1080, 1280}, {0, 120}),
                                 Placement::At({0, 25}, {1920, 650}));
    // The clear image draws nothing but gives the area a surface that can be pressed.
    auto* surface = swipeArea.AddComponent<engine::UiImage>();
    surface->color = engine::Color::Clear();
    auto* trigger = swipeArea.AddComponent<engine::EventTrigger>();
    trigger->On(engine::EventTriggerType::PointerDown)
        .AddPersistentListener(&start, "getScrollDirection");
    // A release passes false, the same value as the back arrow, and the forward arrow passes true.
    // With false the controller has to tell the direction from the pointer, which is why the press
    // is noted first.
    trigger->On(engine::EventTriggerType::PointerUp)
        .AddPersistentListener(&start, "advanceInstructions", std::any(false));

    // The wide size keeps the upright proportions: 900 / 700 and 780 / 607 are both about 1.285.
    GameObject& picture = Wide(
        layout,
        AddImage(AddElement(swipeArea, "imageContainer", {900, 700}, {0, 230}), "instructions_1"),
        Placement::At({-440, 0}, {780, 607}));
    // Lets presses on the picture through to the swipe area it lies on; the text below gets the
    // same from AddText.
    picture.GetComponent<engine::UiImage>()->raycastTarget = false;
    start.imageContainer = picture.GetComponent<engine::UiImage>();
    engine::Text& text =
        AddText(AddElement(swipeArea, "onboardingText", {960, 440}, {0, -400}), "", 48);
    Wide(layout, text.gameObject(), Placement::At({kWideRightX, 40}, {840, 540}));
    start.onboardingText = &text;
    // Page numbers start at 1 and the list at 0, so images[0] is "instructions_1". A missing
    // sprite is still added as null, which keeps the later pages at their index.
    for (int page = 1; page <= StartController::kPageCount; ++page)
        start.images.push_back(Sprite("instructions_" + std::to_string(page)));

    engine::Button& forward =
        AddButton(panel, "advanceInstructions", "arrow_right", kArrowSize, {390, kControlsY});
    forward.onClick.AddPersistentListener(&start, "advanceInstructions", std::any(true));
    Wide(layout, forward.gameObject(),
         Placement::At({kWideRightX + 290, kWideControlsY}, kArrowSize));
    engine::Button& back =
        AddButton(panel, "backClicked", "arrow_left", kArrowSize, {-390, kControlsY});
    // The pointer is noted before the advance is asked for; keep the three listeners in this
    // order.
    back.onClick.AddPersistentListener(&start, "getScrollDirection");
    back.onClick.AddPersistentListener(&start, "backClicked");
    back.onClick.AddPersistentListener(&start, "advanceInstructions", std::any(false));
    Wide(layout, back.gameObject(), Placement::At({kWideRightX - 290, kWideControlsY}, kArrowSize));
}

// Dots and skip button hang on the canvas and not on a panel, so hiding either panel leaves them
// alone. Both groups start switched off and are handed to the controller. In the wide layout the
// skip group spans 300 to 640, between the arrows, which end at 280 and begin at 660.
void AddDotsAndSkip(OrientationLayout& layout, GameObject& canvas, StartController& start) {
    GameObject& dots =
        Wide(layout, AddElement(canvas, "progressDotsContainer", {300, 60}, {0, -560}),
             Placement::At({kWideRightX, -240}, {300, 60}));
    for (int i = 0; i < StartController::kPageCount; ++i) {
        // The dots stand 90 apart: i = 0, 1, 2 gives x = -90, 0, 90, a row that is centred when
        // there are three pages. Another page count needs another starting x.
        AddImage(AddElement(dots, "dot" + std::to_string(i), {48, 48}, {-90.0f + 90.0f * i, 0}),
                 "dot")
            .GetComponent<engine::UiImage>()
            ->color = StartController::kUnfilledDot;
    }
    dots.SetActive(false);
    start.progressDotsContainer = dots.GetComponent<engine::RectTransform>();

    GameObject& skipCanvas =
        Wide(layout, AddElement(canvas, "skipCanvas", {340, 180}, {0, kControlsY}),
             Placement::At({kWideRightX, kWideControlsY}, {340, 180}));
    engine::Button& skip = AddButton(skipCanvas, "skipButton", "skip", {300, 136}, {0, 0});
    skip.onClick.AddPersistentListener(&start, "HandleContinue");
    skipCanvas.SetActive(false);
    start.skipCanvas = skipCanvas.GetComponent<engine::RectTransform>();
    start.skipButton = &skip;
}

}  // namespace

// The controller is added before the helpers run, as they write into it.
void BuildStartScene(engine::Scene& scene) {
    OrientationLayout& layout = AddOrientedCanvas(scene, "StartCanvas", 0);
    GameObject& canvas = layout.gameObject();
    auto* start = canvas.AddComponent<StartController>();
    AddStartPanel(layout, canvas, *start);
    AddInstructions(layout, canvas, *start);
    AddDotsAndSkip(layout, canvas, *start);
}

}  // namespace app
