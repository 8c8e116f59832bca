#include <any>
#include <string>
#include <utility>

#include "app/activity/ActivityController.h"
#include "app/activity/SwipePrompt.h"
#include "app/scenes/ActivitySceneParts.h"
#include "app/scenes/SceneBuilders.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace app {
namespace {

using namespace scene_parts;
using namespace activity_scene;

// The closed area keeps its handle strip on screen.
constexpr float kClosedPromptAreaY = -96.0f;
// The menu's centre below the top edge: the highlighted button (scale 1.2) clears the title.
constexpr float kMenuY = -465.0f;
// On wide screens the menu tops the column, the highlighted button just under the bar.
constexpr float kWideMenuY = -310.0f;
// The open prompt area on wide screens: shorter than the phone's, under the menu's words.
constexpr float kWideAreaHalf = 250.0f;

void AddPhoto(OrientationLayout& layout, ActivityController& c) {
    GameObject& canvas = layout.gameObject();
    c.photoArea =
        &Wide(layout, AddStretched(canvas, "photoArea"),
              AcrossPhotoSide(0, 1, -(20 + kWideTitleBottom), (20 - kWideTitleBottom) / 2));
    GameObject& content = AddStretched(canvas, "contentContainer");
    c.contentContainer = &content;
    GameObject& photo = AddElement(content, "userImage", {1080, 810}, {0, 0});
    c.userImage = photo.AddComponent<engine::RawImage>();
    c.userImage->color = engine::Color::FromBytes(235, 228, 216);  // shows an empty photo
    c.imgObject = &photo;
    // Strokes lie over the photo and under the stickers; both are inside the content that a
    // save captures, and the canvas spans the screen, pixel for pixel.
    GameObject& paint = Hidden(AddStretched(content, "paintCanvas"));
    auto* surface = paint.AddComponent<engine::RawImage>();
    surface->raycastTarget = false;
    c.paintCanvas = &paint;
    c.drawPad = paint.AddComponent<EP_DrawPad>();
    c.drawPad->drawSurface = &photo;  // strokes start on the photo only
    c.stickerLayer = &AddStretched(content, "StickerLayer");
}

void AddPreview(OrientationLayout& layout, ActivityController& c) {
    GameObject& canvas = layout.gameObject();
    GameObject& preview = AddStretched(canvas, "previewContainer");
    c.previewContainer = &preview;
    struct Entry {
        const char* name;
        const char* sprite;
        const char* word;
        float x;
    };
    for (const Entry& e :
         {Entry{"GoToLanding", "back", "Back", -340}, Entry{"RotateImage", "rotate", "Turn", 0},
          Entry{"GoToActivity", "continue", "Next", 340}}) {
        engine::Button& button =
            Bind(AddButton(preview, e.name, e.sprite, {220, 220}, {e.x, 290}, kBottom), c, e.name);
        AddButtonLabel(button, e.word);
        Wide(layout, button.gameObject(), InColumn({e.x, -40}, {220, 220}, 0.5f));
    }
    c.pinch_icon =
        &AddImage(AddElement(canvas, "pinch_icon", {240, 240}, {300, -300}), "pinch_icon");
    c.pinch_icon->GetComponent<engine::UiImage>()->raycastTarget = false;
    // Over the photo's upper right corner, where the portrait layout has it too.
    const Placement wideIcon = OnPhotoSide({260, 10}, {240, 240}, 0.5f);
    Wide(layout, *c.pinch_icon, wideIcon);
    c.rotate_icon = &Hidden(
        AddImage(AddElement(canvas, "rotate_icon", {240, 240}, {300, -300}), "rotate_icon"));
    c.rotate_icon->GetComponent<engine::UiImage>()->raycastTarget = false;
    Wide(layout, *c.rotate_icon, wideIcon);
}

void AddActivityMenu(OrientationLayout& layout, ActivityController& c) {
    GameObject& canvas = layout.gameObject();
    GameObject& menu =
        Wide(layout, AddElement(canvas, "activitySelectionMenu", {1080, 220}, {0, kMenuY}, kTop),
             InColumn({0, kWideMenuY}, {1080, 220}, 1.0f));
    c.activitySelectionMenu = &menu;
    struct Entry {
        const char* name;
        const char* sprite;
        const char* word;
        float x;
    };
    for (const Entry& e : {Entry{"TalkButton", "talk", "Talk", -300},
                           Entry{"StickerButton", "sticker", "Decorate", 0},
                           Entry{"PlayButton", "play", "Play", 300}}) {
        engine::Button& button =
            Bind(AddButton(menu, e.name, e.sprite, {200, 200}, {e.x, 0}), c, "showExitPopup");
        button.gameObject().SetTag("activityButton");
        AddButtonLabel(button, e.word);
    }
    GameObject& backing = AddImage(
        SpanWidth(AddElement(canvas, "titleBacking", {1000, 130}, {0, -280}, kTop), 1.0f, 40, 40),
        "panel", true);
    backing.GetComponent<engine::UiImage>()->raycastTarget = false;
    // Over the photo on wide screens, where it names what the photo is for.
    Wide(layout, backing, AcrossPhotoSide(1, 1, 130, -(kWideTitleBottom - 85)));
    c.titleText = &AddText(AddStretched(backing, "titleText"), "", 80);
    // The hint's arrow points down in its picture; turned, it points up at the menu.
    engine::Button& hint = Bind(AddButton(canvas, "chatTutorialImage", "tutorial_hint", {320, 320},
                                          {-300, kMenuY - 370}, kTop),
                                c, "advanceTutorial");
    hint.transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    Wide(layout, hint.gameObject(), InColumn({-300, kWideMenuY - 370}, {320, 320}, 1.0f));
    c.chatTutorialImage = &Hidden(hint.gameObject());
}

// Seven dots, 0.3 world units apart, with dot 2 at the container's centre: the talk position
// centres five dots, the sticker and draw position (0.3 to the right) three, and the play
// position (0.3 to the left) seven.
void AddProgressDots(OrientationLayout& layout, GameObject& area, ActivityController& c) {
    constexpr float kSpacing = 57.6f;  // 0.3 world units on the reference screen
    GameObject& dots = Wide(layout, AddElement(area, "progressDotsContainer", {420, 60}, {0, -243}),
                            Placement::At({0, 28 - kWideAreaHalf}, {420, 60}));
    c.progressDotsContainer = &dots;
    c.circleWhite = Sprite("circleWhite");
    c.circleOutline = Sprite("circleOutline");
    for (int i = 0; i < 7; ++i) {
        GameObject& dot = AddElement(dots, "dot" + std::to_string(i), {46, 46},
                                     {kSpacing * static_cast<float>(i - 2), 0});
        auto* image = dot.AddComponent<engine::UiImage>();
        image->sprite = c.circleOutline;
        image->raycastTarget = false;
    }
}

// The prompt text takes the horizontal swipes; the band above it, with the handle, takes the
// swipe down. Under it, the line that tells a finished set and the dots.
void AddPromptText(OrientationLayout& layout, GameObject& area, ActivityController& c) {
    GameObject& text = Wide(
        layout, SpanWidth(AddElement(area, "bottomPromptText", {820, 290}, {0, 5}), 0.5f, 80, 180),
        Placement::Span({0, 0.5f}, {1, 0.5f}, {-260, 240}, {-50, 0}));
    c.bottomPromptText = &AddText(text, "", 56);
    c.bottomPromptText->raycastTarget = true;
    auto* trigger = text.AddComponent<engine::EventTrigger>();
    trigger->On(engine::EventTriggerType::PointerDown)
        .AddPersistentListener(&c, "getScrollDirection");
    trigger->On(engine::EventTriggerType::PointerUp).AddPersistentListener(&c, "advanceChat");
    GameObject& done =
        AddImage(Wide(layout, AddElement(area, "promptSetDone", {900, 64}, {0, -176}),
                      Placement::At({0, -160}, {900, 64})),
                 "activity_label", true);
    NoTouch(done);
    AddText(AddStretched(done, "Label"), "All done! Now try Decorate or Play.", 40);
    c.promptSetDone = &Hidden(done);
}

// Child 0 of the button row is the handle's toggle, child 1 the arrow that hides with the area.
void AddPromptButtons(OrientationLayout& layout, GameObject& area, ActivityController& c) {
    GameObject& buttons = AddStretched(area, "bottomPromptButtons");
    c.bottomPromptButtons = &buttons;
    engine::Button& toggle = Bind(AddButton(buttons, "CloseChat", "handle_bar", {260, kTouchTarget},
                                            {0, 280 - kTouchTarget / 2}),
                                  c, "CloseChat");
    toggle.GetComponent<engine::UiImage>()->color = engine::Color::Clear();
    Wide(layout, toggle.gameObject(),
         Placement::At({0, kWideAreaHalf - kTouchTarget / 2}, {260, kTouchTarget}));
    GameObject& handle =
        AddImage(AddElement(toggle.gameObject(), "blackbar", {200, 50}, {0, 0}), "handle_bar");
    handle.GetComponent<engine::UiImage>()->raycastTarget = false;
    c.blackbar = &handle;
    c.advanceChatButton = &Bind(AddButton(buttons, "advanceChatButton", "arrow_right", {130, 130},
                                          {-95, 20}, {1.0f, 0.5f}),
                                c, "handleArrowClick")
                               .gameObject();
}

void AddPromptArea(OrientationLayout& layout, ActivityController& c) {
    GameObject& canvas = layout.gameObject();
    GameObject& area = AddImage(SpanWidth(AddElement(canvas, "bottomPromptArea", kPromptAreaSize,
                                                     {0, kPromptAreaY}, kBottom),
                                          0.0f, 0, 0),
                                "prompt_panel", true);
    Wide(layout, area,
         InColumn({0, 10 + kWideAreaHalf}, {kPromptAreaSize.x, 2 * kWideAreaHalf}, 0.0f));
    area.AddComponent<SwipePrompt>()->activity = &c;
    c.bottomPromptArea = &area;
    AddPromptButtons(layout, area, c);
    AddPromptText(layout, area, c);
    AddProgressDots(layout, area, c);
    // Closed, the area shows the same strip with its handle on either shape.
    c.bottomEdgeGO = &Wide(
        layout, AddElement(canvas, "bottomEdgeGO", {10, 10}, {0, kClosedPromptAreaY}, kBottom),
        InColumn({0, kClosedPromptAreaY + kPromptAreaSize.y / 2 - kWideAreaHalf}, {10, 10}, 0.0f));
    c.drawHiddenGO = &Hidden(AddElement(canvas, "drawHiddenGO", {10, 10}, {0, 0}));
}

// The choice between the two ways of decorating.
void AddDecorateOptions(OrientationLayout& layout, ActivityController& c) {
    GameObject& options = Hidden(
        AddImage(AddElement(layout.gameObject(), "decorateOption", {900, 420}, {0, 320}, kBottom),
                 "panel", true));
    Wide(layout, options, InColumn({0, 320}, {900, 420}, 0.0f));
    Bind(AddButton(options, "DoDrawMode", "pen", {220, 220}, {-180, 0}), c, "DoDrawMode");
    Bind(AddButton(options, "ShowStickersMenu_2", "sticker", {220, 220}, {180, 0}), c,
         "ShowStickersMenu");
    c.decorateOption = &options;
}

}  // namespace

void BuildActivityScene(engine::Scene& scene) {
    for (const char* tag : {"activityButton", "imageSticker", "playSticker", "Trash"})
        scene.engine().AddTag(tag);
    OrientationLayout& layout = AddOrientedCanvas(scene, "ActivityCanvas", 0);
    GameObject& canvas = layout.gameObject();
    auto* controller = canvas.AddComponent<ActivityController>();
    AddPhoto(layout, *controller);
    AddPreview(layout, *controller);
    AddActivityMenu(layout, *controller);
    AddPromptArea(layout, *controller);
    AddDrawingTools(layout, *controller);
    AddDecorateOptions(layout, *controller);
    AddStickerMenus(layout, *controller);
    AddPlayPanels(layout, *controller);
    AddSavePopups(layout, *controller);
    AddParticles(canvas, *controller);
}

}  // namespace app
