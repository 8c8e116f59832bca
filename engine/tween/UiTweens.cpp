/*
 * Exposes interface properties as tween targets, each reading and writing the live component that
 * MakeTarget passes in.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TweenTarget<float> AnchoredXTarget(RectTransform& rect) {
    return MakeTarget<float>(
        rect, [](RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, const float& x) {
            // Only x comes from the tween; y is read at each write, so another tween can move it
            // meanwhile.
            r.SetAnchoredPosition({x, r.anchoredPosition().y});
        });
}

TweenTarget<Color> ColorTarget(Graphic& graphic) {
    return MakeTarget<Color>(
        graphic, [](Graphic& g) { return g.color; },
        [](Graphic& g, const Color& c) { g.color = c; });
}

// Shares its group id and the alpha channel with ColorTarget of the same graphic; if both run, the
// later write in a frame decides the alpha.
TweenTarget<float> AlphaTarget(Graphic& graphic) {
    return MakeTarget<float>(
        graphic, [](Graphic& g) { return g.color.a; },
        [](Graphic& g, const float& a) { g.color.a = a; });
}

TweenTarget<float> GroupAlphaTarget(CanvasGroup& group) {
    return MakeTarget<float>(
        group, [](CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, const float& a) { g.alpha = a; });
}

}  // namespace engine
