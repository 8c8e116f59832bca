/*
 * Wraps the component that decides an object's opacity as a getter and setter pair, so a tween can
 * fade it without knowing the component's type.
 */
#include "app/shell/Opacity.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace app {

namespace {

template <typename C>
engine::TweenTarget<float> ColorAlphaTarget(C& component) {
    // Only the alpha is written, so red, green and blue keep their values during a fade.
    return engine::MakeTarget<float>(
        component, [](C& c) { return c.color.a; }, [](C& c, const float& a) { c.color.a = a; });
}

}  // namespace

std::optional<engine::TweenTarget<float>> OpacityTarget(engine::GameObject& object) {
    // An object with both a group and a graphic fades through the group, and its graphic's colour
    // stays untouched.
    if (auto* group = object.GetComponent<engine::CanvasGroup>()) {
        return engine::MakeTarget<float>(
            *group, [](engine::CanvasGroup& g) { return g.alpha; },
            [](engine::CanvasGroup& g, const float& a) { g.alpha = a; });
    }
    if (auto* graphic = object.GetComponent<engine::Graphic>())
        return ColorAlphaTarget(*graphic);
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>())
        return ColorAlphaTarget(*sprite);
    return std::nullopt;
}

}  // namespace app
