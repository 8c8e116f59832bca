/*
 * Supplies what drawing elements share: a rect transform added on waking when there is none, the
 * lookup of the root canvas, and the step that turns a rect in local units into a textured quad in
 * screen pixels.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    if (!GetComponent<RectTransform>())
        gameObject().AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    Canvas* nearest = GetComponentInParent<Canvas>();
    return nearest ? nearest->rootCanvas() : nullptr;
}

DrawQuad Graphic::LocalQuad(const Canvas& canvas, const Rect& local, const Rect& uv,
                            std::shared_ptr<const TextureSource> texture, Color tint) const {
    const Transform& t = transform();
    auto screen = [&](float x, float y) {
        return canvas.WorldToScreen(t.TransformPoint({x, y, 0}));
    };
    DrawQuad quad;
    const std::array<Vector2, 4> corners = local.Corners();
    // Each corner is projected on its own, so a rotated element gives a slanted quad rather than
    // an upright box.
    for (std::size_t i = 0; i < corners.size(); ++i)
        quad.corners[i] = screen(corners[i].x, corners[i].y);
    quad.uvs = uv.Corners();
    quad.texture = std::move(texture);
    quad.tint = tint;
    return quad;
}

}  // namespace engine
