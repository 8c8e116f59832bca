/*
 * Turns positions inside the wide layout's two halves into canvas placements, and makes or adjusts
 * the small elements the activity builders share. The placement functions only compute a value,
 * which builders pass to Wide beside the upright layout. The other helpers work on live objects
 * and return one, so calls nest, as in Hidden(Wide(...)).
 */
#include "app/scenes/ActivitySceneParts.h"

#include <utility>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app::activity_scene {

using namespace scene_parts;

namespace {

// The column is as wide as the phone; the photo's side runs from 20 units in to 20 short of
// it, so its middle lies half a column left of the canvas's middle.
constexpr float kColumnWidth = 1080.0f;
constexpr float kMargin = 20.0f;
// The same number from two origins: InColumn counts from the right edge, OnPhotoSide from the
// canvas's middle. On a 1920 canvas they give x 1380 and x 420.
constexpr float kColumnX = -kColumnWidth / 2;
constexpr float kPhotoSideX = -kColumnWidth / 2;

}  // namespace

Placement InColumn(Vector2 position, Vector2 size, float anchorY) {
    return Placement::At({kColumnX + position.x, position.y}, size, {1.0f, anchorY});
}

Placement OnPhotoSide(Vector2 position, Vector2 size, float anchorY, float scale) {
    Placement placement =
        Placement::At({kPhotoSideX + position.x, position.y}, size, {0.5f, anchorY});
    placement.scale = scale;
    return placement;
}

Placement AcrossPhotoSide(float anchorMinY, float anchorMaxY, float height, float y) {
    // A 1920 canvas leaves 1920 - 1120 = 800 units centred at 420, so from 20 to 820.
    return Placement::Span({0.0f, anchorMinY}, {1.0f, anchorMaxY},
                           {-(kColumnWidth + 2 * kMargin), height}, {kPhotoSideX, y});
}

GameObject& SpanWidth(GameObject& element, float anchorY, float leftMargin, float rightMargin) {
    auto* rect = element.GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.0f, anchorY}, {1.0f, anchorY});
    // Equal vertical anchors make the y size the plain height, so it is kept. Margins of 100 and
    // 20 take 120 off the width and move the middle 40 right.
    rect->SetSizeDelta({-(leftMargin + rightMargin), rect->sizeDelta().y});
    const Vector2 at = rect->anchoredPosition();
    rect->SetAnchoredPosition({(leftMargin - rightMargin) * 0.5f, at.y});
    return element;
}

GameObject& Hidden(GameObject& object) {
    object.SetActive(false);
    return object;
}

engine::Button& Bind(engine::Button& button, engine::Component& target, const std::string& method,
                     std::optional<std::any> argument) {
    button.onClick.AddPersistentListener(&target, method, std::move(argument));
    return button;
}

GameObject& AddButtonLabel(engine::Button& button, const std::string& word) {
    constexpr Vector2 kLabelSize{270, 84};
    constexpr float kGap = 14.0f;
    const auto* rect = button.GetComponent<engine::RectTransform>();
    // For a button 150 high this is -(150 + 84) / 2 - 14 = -131, which leaves 14 units between the
    // button and the label.
    const float below = -(rect->sizeDelta().y + kLabelSize.y) * 0.5f - kGap;
    GameObject& label = NoTouch(AddImage(
        AddElement(button.gameObject(), "Label", kLabelSize, {0, below}), "activity_label", true));
    AddText(AddStretched(label, "Word"), word, 46).bold = true;
    return label;
}

GameObject& AddPopup(GameObject& canvas, const std::string& name, const std::string& question) {
    GameObject& panel = AddImage(AddElement(canvas, name, {900, 620}, {0, 0}), "panel", true);
    AddText(AddElement(panel, "Question", {820, 260}, {0, 120}), question, 64);
    return Hidden(panel);
}

GameObject& NoTouch(GameObject& element) {
    if (auto* graphic = element.GetComponent<engine::Graphic>())
        graphic->raycastTarget = false;
    return element;
}

}  // namespace app::activity_scene
