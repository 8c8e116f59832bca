#include <any>
#include <string>
#include <utility>

#include "app/activity/ActivityController.h"
#include "app/activity/SwipePrompt.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneParts.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace app {
namespace {

using namespace scene_parts;
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kBottom{0.5f, 0.0f};
// Centre of the open prompt area above the bottom edge: world y -3 on the reference screen
// (the camera shows 10 world units over 1920 canvas units, from y -5).
constexpr float kPromptAreaY = 384.0f;
// The closed area keeps its handle strip on screen.
constexpr float kClosedPromptAreaY = -96.0f;
constexpr Vector2 kPromptAreaSize{1080, 560};
// The menu's centre below the top edge: the highlighted button (scale 1.2) clears the title.
constexpr float kMenuY = -465.0f;

// Spans the canvas's width less the margins at its vertical anchor: on tall phones the canvas
// is narrower than the 1080 reference, and a fixed width would run off the screen's sides.
GameObject& SpanWidth(GameObject& element, float anchorY, float leftMargin, float rightMargin) {
    auto* rect = element.GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.0f, anchorY}, {1.0f, anchorY});
    rect->SetSizeDelta({-(leftMargin + rightMargin), rect->sizeDelta().y});
    const Vector2 at = rect->anchoredPosition();
    rect->SetAnchoredPosition({(leftMargin - rightMargin) * 0.5f, at.y});
    return element;
}

GameObject& Hidden(GameObject& object) {
    object.SetActive(false);
    return object;
}

engine::Button& Bind(engine::Button& button, ActivityController& c, const std::string& method) {
    button.onClick.AddPersistentListener(&c, method);
    return button;
}

// A popup: a panel with a question and its answer buttons, hidden until asked.
GameObject& AddPopup(GameObject& canvas, const std::string& name, const std::string& question) {
    GameObject& panel = AddImage(AddElement(canvas, name, {900, 620}, {0, 0}), "panel", true);
    AddText(AddElement(panel, "Question", {820, 260}, {0, 120}), question, 64);
    return Hidden(panel);
}

void AddPhoto(GameObject& canvas, ActivityController& c) {
    GameObject& content = AddStretched(canvas, "contentContainer");
    c.contentContainer = &content;
    GameObject& photo = AddElement(content, "userImage", {1080, 810}, {0, 0});
    c.userImage = photo.AddComponent<engine::RawImage>();
    c.userImage->color = engine::Color::FromBytes(235, 228, 216);  // shows an empty photo
    c.imgObject = &photo;
    c.stickerLayer = &AddStretched(content, "StickerLayer");
    c.paintCanvas = &Hidden(AddStretched(content, "paintCanvas"));
}

void AddPreview(GameObject& canvas, ActivityController& c) {
    GameObject& preview = AddStretched(canvas, "previewContainer");
    c.previewContainer = &preview;
    Bind(AddButton(preview, "GoToLanding", "back", {220, 220}, {-340, 260}, kBottom), c,
         "GoToLanding");
    Bind(AddButton(preview, "RotateImage", "rotate", {220, 220}, {0, 260}, kBottom), c,
         "RotateImage");
    Bind(AddButton(preview, "GoToActivity", "continue", {220, 220}, {340, 260}, kBottom), c,
         "GoToActivity");
    c.pinch_icon =
        &AddImage(AddElement(canvas, "pinch_icon", {240, 240}, {300, -300}), "pinch_icon");
    c.pinch_icon->GetComponent<engine::UiImage>()->raycastTarget = false;
    c.rotate_icon = &Hidden(
        AddImage(AddElement(canvas, "rotate_icon", {240, 240}, {300, -300}), "rotate_icon"));
    c.rotate_icon->GetComponent<engine::UiImage>()->raycastTarget = false;
}

// Talk works today; decorate and play arrive later, so their buttons show but do not react.
void AddActivityMenu(GameObject& canvas, ActivityController& c) {
    GameObject& menu = AddElement(canvas, "activitySelectionMenu", {1080, 220}, {0, kMenuY}, kTop);
    c.activitySelectionMenu = &menu;
    struct Entry {
        const char* name;
        const char* sprite;
        float x;
        bool ready;
    };
    for (const Entry& e :
         {Entry{"TalkButton", "talk", -300, true}, Entry{"StickerButton", "sticker", 0, false},
          Entry{"PlayButton", "play", 300, false}}) {
        // A faded button stands on a cream disc, so that it looks the same over the photo.
        if (!e.ready) {
            GameObject& disc = AddImage(
                AddElement(menu, std::string(e.name) + "Backing", {192, 192}, {e.x, 0}), "dot");
            auto* image = disc.GetComponent<engine::UiImage>();
            image->color = kCream;
            image->raycastTarget = false;
        }
        engine::Button& button =
            Bind(AddButton(menu, e.name, e.sprite, {200, 200}, {e.x, 0}), c, "showExitPopup");
        button.gameObject().SetTag("activityButton");
        button.interactable = e.ready;
        if (!e.ready)
            button.GetComponent<engine::UiImage>()->color = engine::Color{1, 1, 1, 0.4f};
    }
    GameObject& backing = AddImage(
        SpanWidth(AddElement(canvas, "titleBacking", {1000, 110}, {0, -280}, kTop), 1.0f, 40, 40),
        "panel", true);
    backing.GetComponent<engine::UiImage>()->raycastTarget = false;
    c.titleText = &AddText(AddStretched(backing, "titleText"), "", 80);
    // The hint's arrow points down in its picture; turned, it points up at the menu.
    engine::Button& hint = Bind(AddButton(canvas, "chatTutorialImage", "tutorial_hint", {320, 320},
                                          {-300, kMenuY - 290}, kTop),
                                c, "advanceTutorial");
    hint.transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    c.chatTutorialImage = &Hidden(hint.gameObject());
}

// Seven dots, 0.3 world units apart, with dot 2 at the container's centre: the talk position
// centres five dots, the sticker and draw position (0.3 to the right) three, and the play
// position (0.3 to the left) seven.
void AddProgressDots(GameObject& area, ActivityController& c) {
    constexpr float kSpacing = 57.6f;  // 0.3 world units on the reference screen
    GameObject& dots = AddElement(area, "progressDotsContainer", {420, 60}, {0, -215});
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

// The prompt text reaches down to the area's lower edge and takes the horizontal swipes; the
// band above it, with the handle, takes the swipe down.
void AddPromptText(GameObject& area, ActivityController& c) {
    GameObject& text =
        SpanWidth(AddElement(area, "bottomPromptText", {820, 400}, {0, -30}), 0.5f, 80, 180);
    c.bottomPromptText = &AddText(text, "", 56);
    c.bottomPromptText->raycastTarget = true;
    auto* trigger = text.AddComponent<engine::EventTrigger>();
    trigger->On(engine::EventTriggerType::PointerDown)
        .AddPersistentListener(&c, "getScrollDirection");
    trigger->On(engine::EventTriggerType::PointerUp).AddPersistentListener(&c, "advanceChat");
}

// Child 0 of the button row is the handle's toggle, child 1 the arrow that hides with the area.
void AddPromptButtons(GameObject& area, ActivityController& c) {
    GameObject& buttons = AddStretched(area, "bottomPromptButtons");
    c.bottomPromptButtons = &buttons;
    engine::Button& toggle =
        Bind(AddButton(buttons, "CloseChat", "handle_bar", {260, 70}, {0, 245}), c, "CloseChat");
    toggle.GetComponent<engine::UiImage>()->color = engine::Color::Clear();
    GameObject& handle =
        AddImage(AddElement(toggle.gameObject(), "blackbar", {200, 50}, {0, 0}), "handle_bar");
    handle.GetComponent<engine::UiImage>()->raycastTarget = false;
    c.blackbar = &handle;
    c.advanceChatButton = &Bind(AddButton(buttons, "advanceChatButton", "arrow_right", {130, 130},
                                          {-95, 20}, {1.0f, 0.5f}),
                                c, "handleArrowClick")
                               .gameObject();
}

void AddPromptArea(GameObject& canvas, ActivityController& c) {
    GameObject& area = AddImage(SpanWidth(AddElement(canvas, "bottomPromptArea", kPromptAreaSize,
                                                     {0, kPromptAreaY}, kBottom),
                                          0.0f, 0, 0),
                                "prompt_panel", true);
    area.AddComponent<SwipePrompt>()->activity = &c;
    c.bottomPromptArea = &area;
    AddPromptButtons(area, c);
    AddPromptText(area, c);
    AddProgressDots(area, c);
    c.bottomEdgeGO =
        &AddElement(canvas, "bottomEdgeGO", {10, 10}, {0, kClosedPromptAreaY}, kBottom);
    c.drawHiddenGO = &Hidden(AddElement(canvas, "drawHiddenGO", {10, 10}, {0, 0}));
}

// Panels of decorating, saving and play: present and hidden until those activities fill them.
void AddLaterPanels(GameObject& canvas, ActivityController& c) {
    c.drawArea = &Hidden(AddImage(
        SpanWidth(AddElement(canvas, "drawArea", kPromptAreaSize, {0, kPromptAreaY}, kBottom), 0.0f,
                  0, 0),
        "prompt_panel", true));
    c.paintTools = &Hidden(AddElement(canvas, "paintTools", {1080, 200}, {0, 120}, kBottom));
    c.penBtn = &AddImage(AddElement(*c.paintTools, "penBtn", {160, 160}, {-400, 0}), "pen");
    c.decorateOption = &Hidden(AddElement(canvas, "decorateOption", {1080, 400}, {0, 0}));
    c.stickerBG = &Hidden(
        AddImage(AddElement(canvas, "stickerBG", {1080, 700}, {0, 350}, kBottom), "panel", true));
    c.stickerCategoryMenu =
        &Hidden(AddElement(canvas, "stickerCategoryMenu", {1080, 180}, {0, 640}, kBottom));
    GameObject& stickers =
        Hidden(AddElement(canvas, "stickerMenu", {1080, 500}, {0, 290}, kBottom));
    AddElement(stickers, "stickerMenuHeader", {1080, 60}, {0, 220});
    GameObject& pages = AddStretched(stickers, "stickerPages");
    for (int category = 1; category <= 4; ++category)
        AddStretched(pages, "stickerPage" + std::to_string(category));
    c.stickerMenu = &stickers;
    c.trashcan =
        &Hidden(AddImage(AddElement(canvas, "trashcan", {200, 200}, {0, 200}, kBottom), "trash"));
    c.playStickerCanvas = &Hidden(AddStretched(canvas, "playStickerCanvas"));
    c.playStickerMenu =
        &Hidden(AddElement(canvas, "playStickerMenu", {1080, 500}, {0, 290}, kBottom));
    c.playModeInstructions =
        &Hidden(AddElement(canvas, "playModeInstructions", {900, 300}, {0, 0}));
    c.playModeInstructions2 =
        &Hidden(AddElement(canvas, "playModeInstructions2", {900, 300}, {0, 0}));
    c.playModeInstructions3 =
        &Hidden(AddElement(canvas, "playModeInstructions3", {900, 300}, {0, 0}));
    c.playModePrompt = &Hidden(AddElement(canvas, "playModePrompt", {900, 200}, {0, 0}));
    c.playComplete = &Hidden(AddElement(canvas, "playComplete", {900, 400}, {0, 0}));
    for (auto [field, name] : {std::pair{&ActivityController::sparkle, "sparkle"},
                               std::pair{&ActivityController::confetti, "confetti"}}) {
        GameObject& effect = AddElement(canvas, name, {10, 10}, {0, 0});
        effect.AddComponent<engine::ParticleSystem>();
        c.*field = &Hidden(effect);
    }
}

void AddPopups(GameObject& canvas, ActivityController& c) {
    GameObject& exit = AddPopup(canvas, "exitActivityPopup", "Try another activity?");
    Bind(AddButton(exit, "ConfirmChangeActivity", "continue", {200, 200}, {180, -160}), c,
         "ConfirmChangeActivity");
    Bind(AddButton(exit, "ClearPopUps", "close", {200, 200}, {-180, -160}), c, "ClearPopUps");
    c.exitActivityPopup = &exit;

    GameObject& beforeSwitch = AddPopup(canvas, "saveImagePopActivity", "Save your photo first?");
    Bind(AddButton(beforeSwitch, "exitDecorate", "trash", {200, 200}, {180, -160}), c,
         "exitDecorate");
    Bind(AddButton(beforeSwitch, "ClearPopUps_2", "close", {200, 200}, {-180, -160}), c,
         "ClearPopUps");
    c.saveImagePopActivity = &beforeSwitch;

    GameObject& beforeLeaving =
        AddPopup(canvas, "saveImagePopup", "Save your photo before you go?");
    AddButton(beforeLeaving, "HandleSaveConfirmAction", "trash", {200, 200}, {180, -160})
        .onClick.AddPersistentListener(&c, "HandleSaveConfirmAction", std::any(false));
    c.saveImagePopup = &beforeLeaving;

    c.saveImagePopup2 = &AddPopup(canvas, "saveImagePopup2", "Save your photo?");
    c.saveImageSuccess = &Hidden(
        AddImage(AddElement(canvas, "saveImageSuccess", {600, 600}, {0, 0}), "save_success"));
    c.saveImageButton = &Hidden(
        AddImage(AddElement(canvas, "saveImageButton", {170, 170}, {420, -450}, kTop), "save"));
}

}  // namespace

void BuildActivityScene(engine::Scene& scene) {
    for (const char* tag : {"activityButton", "imageSticker", "playSticker", "Trash"})
        scene.engine().AddTag(tag);
    GameObject& canvas = AddCanvas(scene, "ActivityCanvas", 0);
    auto* controller = canvas.AddComponent<ActivityController>();
    AddPhoto(canvas, *controller);
    AddPreview(canvas, *controller);
    AddActivityMenu(canvas, *controller);
    AddPromptArea(canvas, *controller);
    AddLaterPanels(canvas, *controller);
    AddPopups(canvas, *controller);
}

}  // namespace app
