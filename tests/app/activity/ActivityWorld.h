/*
 * Builds a small activity scene in code, opens the activity module in it, plays touches into it
 * and reads back what a user would see or hear. The constructor only prepares clips, prompt files
 * and a scene builder; the scene itself is built when Open asks the main controller for the
 * activity mode and steps until the module is ready. Open, or a helper that calls it, must
 * therefore come before anything that uses the controller or the scene's objects. Touch helpers
 * step the engine once per event, so a test can check the state right after them.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app/activity/ActivityController.h"
#include "app/activity/SwipePrompt.h"
#include "app/shell/Analytics.h"
#include "app/shell/MainModel.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiQueries.h"
#include "tests/app/shell/ModuleWorld.h"

namespace activity_test {

using app::ActivityController;
using engine::GameObject;
using engine::Vector2;

// The panels that the controller only shows and hides, by field.
inline const std::vector<std::pair<const char*, ActivityController::Object ActivityController::*>>
    kPanels = {
        {"previewContainer", &ActivityController::previewContainer},
        {"pinch_icon", &ActivityController::pinch_icon},
        {"rotate_icon", &ActivityController::rotate_icon},
        {"chatTutorialImage", &ActivityController::chatTutorialImage},
        {"exitActivityPopup", &ActivityController::exitActivityPopup},
        {"saveImagePopActivity", &ActivityController::saveImagePopActivity},
        {"saveImagePopup", &ActivityController::saveImagePopup},
        {"saveImagePopup2", &ActivityController::saveImagePopup2},
        {"saveImageSuccess", &ActivityController::saveImageSuccess},
        {"saveImageButton", &ActivityController::saveImageButton},
        {"drawHiddenGO", &ActivityController::drawHiddenGO},
        {"promptSetDone", &ActivityController::promptSetDone},
        {"drawArea", &ActivityController::drawArea},
        {"paintCanvas", &ActivityController::paintCanvas},
        {"paintTools", &ActivityController::paintTools},
        {"decorateOption", &ActivityController::decorateOption},
        {"stickerCategoryMenu", &ActivityController::stickerCategoryMenu},
        {"stickerMenu", &ActivityController::stickerMenu},
        {"stickerBG", &ActivityController::stickerBG},
        {"StickerLayer", &ActivityController::stickerLayer},
        {"trashcan", &ActivityController::trashcan},
        {"playStickerCanvas", &ActivityController::playStickerCanvas},
        {"playStickerMenu", &ActivityController::playStickerMenu},
        {"playModeInstructions", &ActivityController::playModeInstructions},
        {"playModeInstructions2", &ActivityController::playModeInstructions2},
        {"playModeInstructions3", &ActivityController::playModeInstructions3},
        {"playModePrompt", &ActivityController::playModePrompt},
        {"playComplete", &ActivityController::playComplete},
};

// The shell's main scene with a small activity scene: the photo under a content container,
// the activity menu, the prompt area at the bottom of the screen with a handle, the prompt
// text bound to the swipe operations, seven dots, and every panel as a plain element. Chat
// prompt resources are written by the test; talk set n holds "set n prompt 1" to 5.
class ActivityWorld : public app_test::ModuleWorld {
  public:
    // On a canvas 1920 high this is 576 below the centre, which at 192 canvas units to one world
    // unit gives -3.
    static constexpr float kPromptAreaY = 384.0f;  // canvas units above the bottom: world y -3

    ActivityWorld() {
        // Playing lists clips without their folder, so "VO/app1_save_alt" appears there as
        // "app1_save_alt".
        for (const char* clip : {"VO/app1_activityselect", "VO/app1_talkactivity",
                                 "VO/app1_save_alt", "SFX/app1_promptcomplete"}) {
            AddClip(clip, 3.0);
        }
        // Written before any scene loads, so a test can still replace or remove a file before it
        // opens the module.
        for (int set = 1; set <= 3; ++set)
            WriteTalkSet(set, 5);
        harness.engine().GetService<engine::EventSystem>();  // the platform makes it at start-up
        // The builder runs when the scene is loaded, not here. It captures this world, which must
        // still exist then.
        harness.engine().scenes().RegisterBuilder(
            "Activity", [this](engine::Scene& scene) { BuildActivity(scene); });
    }

    void WriteTalkSet(int set, int prompts) {
        nlohmann::json list;
        std::vector<std::string> texts;
        for (int i = 1; i <= prompts; ++i)
            texts.push_back(Prompt(set, i));
        // The outer braces make an array with one object in it. For set 2 the file
        // chat_talk_set2.json holds {"interactions": [{"id": 0, "prompts": ["set 2 prompt 1",
        // ...]}]}.
        list["interactions"] = {{{"prompts", texts}, {"id", 0}}};
        WriteResource("chat_talk_set" + std::to_string(set), list.dump());
    }
    void WriteResource(const std::string& name, const std::string& text) {
        // A fatal gtest assertion needs a void function and leaves only that function, so a failed
        // write is reported but the calling test goes on.
        ASSERT_TRUE(engine::Files::Write(folder / (name + ".json"), text).Ok());
    }
    // The number counts from 1; callers that hold a prompt index pass index + 1.
    static std::string Prompt(int set, int number) {
        return "set " + std::to_string(set) + " prompt " + std::to_string(number);
    }

    // Opens the activity module on a screen of that size, with a photo of that size (none when
    // the width is 0).
    ActivityController& Open(Vector2 photo = {400, 300}, Vector2 screenSize = {1080, 1920}) {
        // The size is set before any scene loads, so the layout starts from the final screen.
        auto& screen = harness.engine().GetService<engine::Screen>();
        screen.width = static_cast<int>(screenSize.x);
        screen.height = static_cast<int>(screenSize.y);
        LoadMain();
        EXPECT_TRUE(Settle());
        // The photo is handed over after the main scene has settled and before the module loads,
        // so it is already there when the controller sets itself up.
        if (photo.x > 0) {
            app::MainModel::Instance().SetActivePhoto(
                *engine::Texture::Create(static_cast<int>(photo.x), static_cast<int>(photo.y)));
        }
        main().LoadSceneForMode(app::AppMode::ACTIVITY);
        // Waits until the activity is the active module and loading is over. The limit of 600
        // steps turns a module that never loads into a failed check instead of an endless loop.
        for (int i = 0; i < 600 && !(Controller() && !main().ModuleIsLoading()); ++i)
            harness.Step();
        harness.Step(2);
        EXPECT_NE(Controller(), nullptr);
        return *Controller();
    }

    // Null before the main controller exists and while no activity is the active module; the wait
    // in Open relies on both.
    ActivityController* Controller() {
        return app::MainController::Instance
                   ? dynamic_cast<ActivityController*>(main().ActiveModule())
                   : nullptr;
    }
    // Needs an opened module, since it dereferences the result without a check.
    ActivityController& c() { return *Controller(); }
    engine::GameObject& saveImagePopup2() { return *c().saveImagePopup2; }

    // Opens the module and goes on to the activity selection screen.
    ActivityController& OpenSelection() {
        Open();
        c().GoToActivity();
        harness.Step();
        return c();
    }
    // Opens the module, passes the preview and enters talk through the talk button.
    ActivityController& OpenTalk() {
        OpenSelection();
        // Goes through a real touch, so the button's listener and the controller's own choice of
        // mode are exercised too.
        Tap("TalkButton");
        return c();
    }

    // Returns the first object with that name, or null. Names in the scene should be unique, or a
    // test may read the wrong object.
    GameObject* Find(const std::string& name) {
        GameObject* found = nullptr;
        harness.engine().ForEachObject([&](GameObject& o) {
            if (!found && o.name() == name)
                found = &o;
        });
        return found;
    }
    // True only if the object and all its parents are active. A name that does not exist also
    // counts as not shown, so a misspelt one satisfies a check for hidden.
    bool Shown(const std::string& name) {
        GameObject* o = Find(name);
        return o && o->activeInHierarchy();
    }

    engine::Input& input() { return harness.engine().GetService<engine::Input>(); }
    // The object must exist. The point is in screen pixels, as touches are, and falls back to the
    // origin after a failed check.
    Vector2 CentreOf(const std::string& name) {
        auto rect = engine::ScreenRect(*Find(name));
        EXPECT_TRUE(rect.has_value()) << name;
        return rect ? rect->Center() : Vector2{};
    }
    // Each touch phase gets a frame of its own, so a press is handled before the move or release
    // that follows it.
    void Press(int finger, Vector2 at) {
        input().PushTouch(finger, engine::TouchPhase::Began, at);
        harness.Step();
    }
    void MoveTo(int finger, Vector2 at) {
        input().PushTouch(finger, engine::TouchPhase::Moved, at);
        harness.Step();
    }
    void Release(int finger, Vector2 at) {
        input().PushTouch(finger, engine::TouchPhase::Ended, at);
        harness.Step();
    }
    void Tap(const std::string& name) {
        // Taken once, so the release hits the same point even if the press moves the object.
        const Vector2 at = CentreOf(name);
        Press(0, at);
        Release(0, at);
    }
    // A one-finger stroke from the centre of an object, in ten steps.
    void Stroke(const std::string& name, Vector2 by) { StrokeFrom(CentreOf(name), by); }
    // With by = {0, -300} the finger moves to -30, -60 and so on down to -300, then lifts at that
    // last point. Press, moves and release take twelve frames.
    void StrokeFrom(Vector2 from, Vector2 by) {
        Press(0, from);
        for (int i = 1; i <= 10; ++i)
            MoveTo(0, from + by * (static_cast<float>(i) / 10.0f));
        Release(0, from + by);
    }
    // Starts on the prompt text, whose press and release events are bound to getScrollDirection
    // and advanceChat.
    void SwipePrompt(float dx) { Stroke("bottomPromptText", {dx, 0.0f}); }

    std::string PromptText() { return c().bottomPromptText->text; }
    // Dots as 'W' (circleWhite) and 'o' (circleOutline), shown ones only.
    std::string Dots() {
        std::string out;
        for (const auto& dot : Find("progressDotsContainer")->children()) {
            if (!dot->activeSelf())
                continue;
            const auto& sprite = dot->GetComponent<engine::UiImage>()->sprite;
            // Compares which sprite object is used, not what it looks like. A dot with neither
            // sprite becomes '?', so it shows up in the failed comparison.
            out += sprite == c().circleWhite ? 'W' : sprite == c().circleOutline ? 'o' : '?';
        }
        return out;
    }
    // Names of the clips playing now (a stopped clip goes at the end of its frame).
    std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (const auto& child : app::AudioController::Instance().gameObject().children())
            names.push_back(child->name());
        return names;
    }
    // "event parameter" of every activity event recorded so far.
    std::vector<std::string> Events() {
        // Flushed first, so that events still held by the client are in the file before it is
        // read.
        app::CurrentAnalyticsClient().Flush();
        std::vector<std::string> out;
        auto text = engine::Files::ReadText(data / "analytics" / "events.jsonl");
        // No file yet means no events, which is a valid answer and not a failure.
        if (!text)
            return out;
        std::size_t start = 0;
        const std::string& all = text.Value();
        while (start < all.size()) {
            std::size_t end = all.find('\n', start);
            // The last line may lack a newline; it then runs to the end of the text, and start
            // moves past the end and stops the loop.
            if (end == std::string::npos)
                end = all.size();
            const auto line = nlohmann::json::parse(all.substr(start, end - start));
            const std::string event = line["event"].get<std::string>();
            // Events of other modules share the file and are left out.
            if (event.starts_with("activity_"))
                out.push_back(event + " " + line["parameter"].get<std::string>());
            start = end + 1;
        }
        return out;
    }

  private:
    void BuildActivity(engine::Scene& scene) {
        // The tags are registered before any object takes one, including those that tests set on
        // stickers later.
        for (const char* tag : {"activityButton", "Trash", "imageSticker", "playSticker"})
            scene.engine().AddTag(tag);
        GameObject* cameraObject = scene.CreateRoot("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>();
        GameObject* root = scene.CreateRoot("ActivityCanvas");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::CanvasScaler>();
        auto* controller = root->AddComponent<ActivityController>();
        BuildPhoto(*root, *controller);
        BuildMenu(*root, *controller);
        BuildPromptArea(*root, *controller);
        controller->titleText =
            Element(*root, "titleText", {900, 120}, {0, 800}).AddComponent<engine::Text>();
        // Runs after the other builders and fills only fields that are still empty. The sticker
        // layer, for one, keeps the object that BuildPhoto placed under the content container
        // instead of getting a second one.
        for (const auto& [name, field] : kPanels) {
            if (!(controller->*field))
                controller->*field = &Element(*root, name, {200, 200}, {0, 0});
        }
    }

    static GameObject& Element(GameObject& parent, const std::string& name, Vector2 size,
                               Vector2 position, Vector2 anchor = {0.5f, 0.5f}) {
        GameObject* object = GameObject::Create(name, &parent.transform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        // Both anchors sit on one point, so the size delta is the full size and the position is an
        // offset from that point of the parent. The default is the parent's centre; {0.5, 0} is
        // the middle of its bottom edge.
        rect->SetAnchors(anchor, anchor);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return *object;
    }
    static GameObject& Button(GameObject& parent, const std::string& name, Vector2 position,
                              ActivityController& target, const std::string& method) {
        GameObject& object = Element(parent, name, {200, 200}, position);
        object.AddComponent<engine::UiImage>();
        // The method is bound by its name as a string, so renaming it in the controller means
        // changing it here as well.
        object.AddComponent<engine::Button>()->onClick.AddPersistentListener(&target, method);
        return object;
    }

    static void BuildPhoto(GameObject& root, ActivityController& c) {
        GameObject& content = Element(root, "contentContainer", {1080, 1920}, {0, 0});
        c.contentContainer = &content;
        // A size that no sizing case expects, so a correct size on screen must come from the
        // controller.
        GameObject& photo = Element(content, "userImage", {100, 100}, {0, 0});
        c.userImage = photo.AddComponent<engine::RawImage>();
        // Switched off on purpose, so a test that finds it on knows that the controller did it.
        c.userImage->raycastTarget = false;
        c.imgObject = &photo;
        c.stickerLayer = &Element(content, "StickerLayer", {1080, 1920}, {0, 0});
    }

    static void BuildMenu(GameObject& root, ActivityController& c) {
        GameObject& menu = Element(root, "activitySelectionMenu", {1080, 240}, {0, 700});
        c.activitySelectionMenu = &menu;
        const char* names[] = {"TalkButton", "StickerButton", "PlayButton"};
        // All three buttons call the same method and pass nothing along, so the controller has to
        // find out for itself which one was pressed.
        for (int i = 0; i < 3; ++i)
            Button(menu, names[i], {-300.0f + 300.0f * i, 0}, c, "showExitPopup")
                .SetTag("activityButton");
    }

    void BuildPromptArea(GameObject& root, ActivityController& c) {
        GameObject& area =
            Element(root, "bottomPromptArea", {1080, 560}, {0, kPromptAreaY}, {0.5f, 0.0f});
        area.AddComponent<engine::UiImage>();
        area.AddComponent<app::SwipePrompt>()->activity = &c;
        c.bottomPromptArea = &area;
        // The handle is a control of its own, as in the app: a tap on it toggles the area.
        c.blackbar = &Button(area, "blackbar", {0, 250}, c, "CloseChat");
        // Replaces the 200x200 that Button gives. The handle now covers 230 to 270 above the
        // area's centre and so stays inside the area's top edge at 280.
        c.blackbar->GetComponent<engine::RectTransform>()->SetSizeDelta({200, 40});
        // Leaves 90 units free on either side of the area, where a press reaches the area itself
        // instead of the text.
        GameObject& text = Element(area, "bottomPromptText", {900, 300}, {0, 20});
        text.AddComponent<engine::UiImage>();
        c.bottomPromptText = text.AddComponent<engine::Text>();
        auto* trigger = text.AddComponent<engine::EventTrigger>();
        // The press comes first and the release completes the swipe, so both events must be bound
        // for a prompt to move.
        trigger->On(engine::EventTriggerType::PointerDown)
            .AddPersistentListener(&c, "getScrollDirection");
        trigger->On(engine::EventTriggerType::PointerUp).AddPersistentListener(&c, "advanceChat");
        GameObject& dots = Element(area, "progressDotsContainer", {700, 60}, {0, -220});
        c.progressDotsContainer = &dots;
        // Two separate objects are needed even though both are blank, because Dots tells them
        // apart by identity.
        c.circleWhite = std::make_shared<engine::Sprite>();
        c.circleOutline = std::make_shared<engine::Sprite>();
        // Two more dots than a set has prompts, so the controller has to hide those it does not
        // need.
        for (int i = 0; i < 7; ++i) {
            Element(dots, "dot" + std::to_string(i), {40, 40}, {-300.0f + 100.0f * i, 0})
                .AddComponent<engine::UiImage>()
                ->sprite = c.circleOutline;
        }
        // Attached to the canvas root and not to the area, so these buttons keep their place when
        // the area slides down.
        GameObject& buttons =
            Element(root, "bottomPromptButtons", {1080, 100}, {0, 50}, {0.5f, 0.0f});
        c.bottomPromptButtons = &buttons;
        Button(buttons, "CloseChat", {-400, 0}, c, "CloseChat");
        c.advanceChatButton =
            &Button(buttons, "advanceChatButton", {400, 0}, c, "handleArrowClick");
        // Stands 150 units below the screen's bottom edge. An area 560 high centred on it reaches
        // 280 up, which leaves its top 130 units on screen to be pressed.
        c.bottomEdgeGO = &Element(root, "bottomEdgeGO", {10, 10}, {0, -150}, {0.5f, 0.0f});
    }
};

}  // namespace activity_test
