/*
 * Builds a small interactive scene in code and loads it by name. LoadDemoScene registers the
 * builder under "Demo" before asking for that scene, because the load finds the builder by that
 * name. The builder makes a camera and a canvas, and the helpers hang elements under the canvas,
 * starting from a sized and placed rect. The button and sticker callbacks run long after the
 * building step, so they hold handles to components and test them at each event.
 */
#include "app/DemoScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace app {
namespace {

using engine::GameObject;
using engine::Vector2;

std::string AssetPath(const std::string& relative) {
    return (engine::DataPaths::Instance().InstallationDataPath() / relative).string();
}

// A failed read is turned into a failed texture result, so the one check below covers both an
// unreadable file and bytes that do not decode. Either way the warning names the relative path and
// the caller gets null, which AddImage stores as the image's sprite, so the rest of the scene is
// still built.
std::shared_ptr<engine::Sprite> LoadSprite(const std::string& relative) {
    auto bytes = engine::Files::ReadBytes(AssetPath(relative));
    auto texture =
        bytes
            ? engine::Texture::Decode(*bytes)
            : engine::Result<std::shared_ptr<engine::Texture>>(engine::Error{bytes.ErrorMessage()});
    if (!texture) {
        engine::Log::Warning("demo: " + relative + ": " + texture.ErrorMessage());
        return nullptr;
    }
    return engine::Sprite::Create(*texture, relative);
}

GameObject* AddElement(const std::string& name, GameObject& parent, Vector2 size,
                       Vector2 position) {
    GameObject* object = GameObject::Create(name, &parent.transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

engine::Text* AddText(const std::string& name, GameObject& parent, const std::string& text,
                      Vector2 size, Vector2 position, int fontSize) {
    auto* label = AddElement(name, parent, size, position)->AddComponent<engine::Text>();
    label->text = text;
    label->fontPath = AssetPath("fonts/Andika-Regular.ttf");
    label->fontSize = fontSize;
    label->alignment = engine::TextAlignment::MiddleCenter;
    // The button's label covers 500 x 140 of its 520 x 160 parent, so as a raycast target it would
    // be hit in the button's place by nearly every tap.
    label->raycastTarget = false;
    return label;
}

GameObject* AddImage(const std::string& name, GameObject& parent, Vector2 size, Vector2 position,
                     std::shared_ptr<engine::Sprite> sprite,
                     engine::Color color = engine::Color::White()) {
    GameObject* object = AddElement(name, parent, size, position);
    auto* image = object->AddComponent<engine::UiImage>();
    image->sprite = std::move(sprite);
    image->color = color;
    // The size is then a box to fit the sprite into, not a shape to stretch it to.
    image->preserveAspect = true;
    return object;
}

void AddButton(GameObject& canvas) {
    GameObject* button = AddImage("demoButton", canvas, {520, 160}, {0, -420}, nullptr,
                                  engine::Color::FromBytes(60, 140, 220));
    engine::Text* label = AddText("demoButtonLabel", *button, "Tap me", {500, 140}, {0, 0}, 56);
    // The listener may outlive the label, so it keeps a handle instead of the raw pointer. Once
    // the label is gone Get gives null, and a click only writes the log line.
    engine::Handle<engine::Text> labelHandle(label);
    button->AddComponent<engine::Button>()->onClick.AddListener([labelHandle] {
        if (engine::Text* text = labelHandle.Get())
            text->text = "Clicked!";
        engine::Log::Info("demo button clicked");
    });
}

void AddSticker(GameObject& canvas) {
    GameObject* sticker =
        AddImage("demoSticker", canvas, {260, 260}, {300, -720}, LoadSprite("sprites/sticker.png"));
    engine::Handle<engine::RectTransform> rect(sticker->GetComponent<engine::RectTransform>());
    engine::Handle<engine::Canvas> root(canvas.GetComponent<engine::Canvas>());
    sticker->AddComponent<engine::EventTrigger>()
        ->On(engine::EventTriggerType::Drag)
        .AddListener([rect, root](const engine::PointerEventData& data) {
            if (!rect || !root)
                return;
            // Pointer deltas are screen pixels; the sticker moves in canvas units.
            const float scale = root->scaleFactor();
            // At a scale factor of 2, a drag of 30 pixels moves the sticker 15 units, which is 30
            // pixels again on screen, so it keeps up with the finger.
            rect->SetAnchoredPosition(rect->anchoredPosition() + data.delta * (1.0f / scale));
        });
}

void BuildDemo(engine::Scene& scene) {
    GameObject* cameraObject = scene.CreateRoot("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>()->clearColor =
        engine::Color::FromBytes(250, 240, 220);

    GameObject* canvas = scene.CreateRoot("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    // The canvas component has to be in place before AddSticker runs: the drag handler looks it up
    // once, while the scene is built, and ignores drags without it.
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();

    AddImage("demoPicture", *canvas, {800, 800}, {0, 200}, LoadSprite("sprites/splash_logo.png"));
    AddText("demoTitle", *canvas, "photoplay runtime demo", {1000, 140}, {0, 760}, 64)->color =
        engine::Color::FromBytes(40, 40, 60);
    AddButton(*canvas);
    AddSticker(*canvas);
}

}  // namespace

engine::Status LoadDemoScene(engine::Engine& engine) {
    engine.scenes().RegisterBuilder("Demo", BuildDemo);
    if (!engine.scenes().LoadSceneNow("Demo", engine::LoadSceneMode::Single))
        return engine::Error{"demo: the scene did not load"};
    engine::Log::Info("demo: scene loaded");
    return engine::Status::Success();
}

}  // namespace app
