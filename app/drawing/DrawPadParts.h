#pragma once

#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Component;
class LineRenderer;
}  // namespace engine

// Pieces both draw pads share: the smoothed stroke curve, the tool buttons' looks, the sliding
// tool panel and the colour swatches.
namespace app::draw_pad {

using Object = engine::Handle<engine::GameObject>;

inline engine::Vector2 MidPoint(engine::Vector2 p1, engine::Vector2 p2) {
    return (p1 + p2) * 0.5f;
}

// Calls dab at segments points of the quadratic curve from startPos to endPos around control1.
// t grows by 1 / segments per point, summed as a float; t = 1 is left for the next curve.
template <typename Dab>
void ForEachCurvePoint(engine::Vector2 startPos, engine::Vector2 endPos, engine::Vector2 control1,
                       int segments, Dab&& dab) {
    if (segments <= 0)
        return;
    const float step = 1.0f / static_cast<float>(segments);
    float t = 0.0f;
    for (int i = 0; i < segments; ++i) {
        const float u = 1.0f - t;
        dab(startPos * (u * u) + control1 * (2.0f * t * u) + endPos * (t * t));
        t += step;
    }
}

// The chosen tool's button in opaque white, the others half transparent.
void ShowChosenTool(const Object& chosen, std::initializer_list<const Object*> buttons);

// Moves the tool panel up when it opens and down when it closes.
void SlideToolBox(engine::GameObject* toolBox, bool nowOpen);

// The highlight moves behind the swatch; returns the swatch's image colour (white without one).
engine::Color PickSwatch(engine::GameObject* colorShadow, engine::GameObject* swatch);

void SetLineColor(engine::LineRenderer* line, engine::Color color);

// The canvas size in pixels: the main camera's (or the screen's) pixel size times scale.
engine::Vector2 CanvasSize(const engine::Component& pad, float textureScale);

}  // namespace app::draw_pad
