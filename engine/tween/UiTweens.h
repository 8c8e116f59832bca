#pragma once

#include "engine/tween/TweenTarget.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
struct Color;

// Tween targets on interface elements; they die with their component.
TweenTarget<float> AnchoredXTarget(RectTransform& rect);
TweenTarget<Color> ColorTarget(Graphic& graphic);
// The graphic's colour alpha, leaving r, g, b alone.
TweenTarget<float> AlphaTarget(Graphic& graphic);
// A canvas group's alpha: the opacity of a whole panel.
TweenTarget<float> GroupAlphaTarget(CanvasGroup& group);

}  // namespace engine
