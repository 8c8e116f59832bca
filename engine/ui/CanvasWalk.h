#pragma once

#include <functional>
#include <optional>

#include "engine/math/Rect.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// What a graphic inherits from the elements above it.
struct GraphicState {
    float alpha = 1.0f;        // product of the canvas groups' alphas
    std::optional<Rect> clip;  // screen rect of the enclosing masks
    bool drawn = true;         // false for a mask's hidden graphic
    bool blocksRaycasts = true;
    bool interactable = true;
    int depth = 0;  // draw order within the canvas, 0 first
};

// Visits every enabled graphic on an active object of the canvas, in draw order. With a
// subtree, only the graphics on it (its root included) are visited; the elements above it
// still give them their alpha, masks and activity.
void WalkCanvas(Canvas& canvas, const std::function<void(Graphic&, const GraphicState&)>& visit,
                const GameObject* subtree = nullptr);

}  // namespace engine
