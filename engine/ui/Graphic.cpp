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
    quad.corners = {screen(local.x, local.y), screen(local.x + local.width, local.y),
                    screen(local.x + local.width, local.y + local.height),
                    screen(local.x, local.y + local.height)};
    quad.uvs = {uv.Min(), Vector2{uv.x + uv.width, uv.y}, uv.Max(),
                Vector2{uv.x, uv.y + uv.height}};
    quad.texture = std::move(texture);
    quad.tint = tint;
    return quad;
}

}  // namespace engine
