/*
 * Builds the common pieces of the scenes in code: cameras, canvases, images, labels and buttons.
 * AddElement and AddStretched create a child with its rectangle, and AddImage and AddText then put
 * a graphic on such an element. The functions return what they built, so calls can be nested and
 * the scene can go on adjusting the result. On a canvas from AddOrientedCanvas, Wide records a
 * second placement beside the one given at creation.
 */
#include "app/scenes/SceneParts.h"

#include "app/shell/AppSettings.h"
#include "app/shell/AssetLayout.h"
#include "app/shell/OrientationLayout.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/storage/DataPaths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace app::scene_parts {

// Needs a current engine. AddImage stores a null result as it is, so a missing picture doesn't
// stop the scene from being built.
std::shared_ptr<engine::Sprite> Sprite(const std::string& name) {
    auto sprite =
        engine::Engine::Current()->GetService<engine::Resources>().LoadSprite("sprites/" + name);
    if (!sprite)
        engine::Log::Warning("Sprite not found: sprites/" + name);
    return sprite;
}

// Half-height 5 shows 10 units from top to bottom; on a 1080 x 1920 screen that is 10 * 1080 /
// 1920 = 5.625 units across.
engine::GameObject& AddMainCamera(engine::Scene& scene, float z) {
    engine::GameObject* object = scene.CreateRoot("Main Camera");
    object->SetTag("MainCamera");
    object->transform().SetLocalPosition({0.0f, 0.0f, z});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographicSize = 5.0f;
    camera->clearColor = kCream;
    return *object;
}

engine::GameObject& AddCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
    engine::GameObject* object = scene.CreateRoot(name);
    object->AddComponent<engine::RectTransform>();
    object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    // The whole layout stays on screen on squarer or wider screens than the phone's.
    object->AddComponent<engine::CanvasScaler>()->screenMatchMode = engine::ScreenMatchMode::Expand;
    return *object;
}

OrientationLayout& AddOrientedCanvas(engine::Scene& scene, const std::string& name,
                                     int sortingOrder) {
    return *AddCanvas(scene, name, sortingOrder).AddComponent<OrientationLayout>();
}

// An element without a RectTransform is returned with no wide placement recorded.
engine::GameObject& Wide(OrientationLayout& layout, engine::GameObject& element,
                         const Placement& wide) {
    if (auto* rect = element.GetComponent<engine::RectTransform>())
        layout.Add(*rect, wide);
    return element;
}

// The bar is 220 high and centred 110 below the top edge, so it touches that edge; the wide one
// does the same with 190 and 95. AddElement gives it a single anchor point, so the anchors are
// then spread from corner to corner, where a width of 0 means as wide as the parent.
engine::GameObject& AddTopBar(OrientationLayout& layout, engine::GameObject& parent,
                              const std::string& name) {
    engine::GameObject& bar =
        AddImage(AddElement(parent, name, {0, 220}, {0, -110}, {0.5f, 1.0f}), "top_bar", true);
    bar.GetComponent<engine::RectTransform>()->SetAnchors({0, 1}, {1, 1});
    return Wide(layout, bar, Placement::Span({0, 1}, {1, 1}, {0, 190}, {0, -95}));
}

// Sorting order 5 puts the bar over canvases of order 0, such as those of the start and topic
// screens.
engine::GameObject& AddStartingBar(engine::Scene& scene, const std::string& name) {
    OrientationLayout& layout = AddOrientedCanvas(scene, name + "Canvas", 5);
    return AddTopBar(layout, layout.gameObject(), name);
}

// Both anchors are the same point, so the size delta is the element's own size and doesn't change
// with the parent's.
engine::GameObject& AddElement(engine::GameObject& parent, const std::string& name,
                               engine::Vector2 size, engine::Vector2 position,
                               engine::Vector2 anchor) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent.transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return *object;
}

// With the anchors on opposite corners, a size delta of zero means exactly the parent's size, also
// after the parent is resized.
engine::GameObject& AddStretched(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent.transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    return *object;
}

// A sliced image fills its whole rectangle, while a simple one keeps the proportions of its art
// inside it.
engine::GameObject& AddImage(engine::GameObject& element, const std::string& sprite, bool sliced) {
    auto* image = element.AddComponent<engine::UiImage>();
    image->sprite = Sprite(sprite);
    image->type = sliced ? engine::ImageType::Sliced : engine::ImageType::Simple;
    image->preserveAspect = !sliced;
    return element;
}

engine::Text& AddText(engine::GameObject& element, const std::string& text, int fontSize,
                      engine::Color color) {
    auto* label = element.AddComponent<engine::Text>();
    label->text = text;
    label->fontPath = (CurrentDataPaths().InstallationDataPath() / kRegularFontFile).string();
    label->fontSize = fontSize;
    label->alignment = engine::TextAlignment::MiddleCenter;
    label->color = color;
    // A label often lies on a button; as a raycast target it would take the press meant for the
    // button.
    label->raycastTarget = false;
    return *label;
}

// The image is a simple one, so art of another shape than size is fitted inside it, not stretched.
engine::Button& AddButton(engine::GameObject& parent, const std::string& name,
                          const std::string& sprite, engine::Vector2 size, engine::Vector2 position,
                          engine::Vector2 anchor) {
    engine::GameObject& object = AddElement(parent, name, size, position, anchor);
    AddImage(object, sprite);
    return *object.AddComponent<engine::Button>();
}

}  // namespace app::scene_parts
