#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"

namespace engine {

class Canvas;
class RectTransform;
class TextureSource;

// Base of the interface elements that draw: a colour (with alpha) and whether raycasts hit
// the element. A graphic needs a RectTransform on its object and a Canvas above it.
class Graphic : public Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The root canvas the graphic is drawn in, or nullptr.
    Canvas* canvas() const;

    // Appends the graphic's quads in screen pixels; alpha is what the canvas groups above
    // it multiply its colour by.
    virtual void Populate(const Canvas& canvas, float alpha, std::vector<DrawQuad>& out) = 0;

  protected:
    void Awake() override;
    // A quad over a rect in the element's local space, with UVs in the same corner order as
    // DrawQuad (lower-left, lower-right, upper-right, upper-left).
    DrawQuad LocalQuad(const Canvas& canvas, const Rect& local, const Rect& uv,
                       std::shared_ptr<const TextureSource> texture, Color tint) const;
    Color TintFor(float alpha) const { return color * Color{1, 1, 1, alpha}; }
};

}  // namespace engine
