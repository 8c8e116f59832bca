#include "app/scenes/ActivitySceneParts.h"

#include <utility>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app::activity_scene {

using namespace scene_parts;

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

engine::Button& Bind(engine::Button& button, engine::Component& target, const std::string& method,
                     std::optional<std::any> argument) {
    button.onClick.AddPersistentListener(&target, method, std::move(argument));
    return button;
}

GameObject& AddButtonLabel(engine::Button& button, const std::string& word) {
    constexpr Vector2 kLabelSize{270, 84};
    constexpr float kGap = 14.0f;
    const auto* rect = button.GetComponent<engine::RectTransform>();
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
