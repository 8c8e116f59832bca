/*
 * Draws a sprite, or a plain tinted rect, as one quad or as a grid of up to nine. Populate picks
 * the grid only for the sliced type and a sprite with a border above zero; otherwise FittedRect
 * and SpriteUv give the single quad. PopulateSliced cuts the rect in canvas units and the texture
 * in UVs at matching places, so that a cell and its UVs share the same indices.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <array>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

constexpr float kReferencePixelsPerUnit = 100.0f;

// At 200 pixels per unit a sprite pixel takes 0.5 canvas units; a value of zero or below falls
// back to 1 and is never divided by.
float CanvasUnitsPerSpritePixel(const Sprite& sprite) {
    return sprite.pixelsPerUnit > 0.0f ? kReferencePixelsPerUnit / sprite.pixelsPerUnit : 1.0f;
}

// Four cut positions along one axis: start, end of the first border, start of the second
// border, end. Borders shrink together when the rect is smaller than both.
std::array<float, 4> Cuts(float start, float length, float first, float second) {
    // With length 30 and borders 20 and 40, the total of 60 halves them to 10 and 20, so both
    // inner cuts meet at start + 10 and do not cross.
    const float total = first + second;
    if (total > length && total > 0.0f) {
        first *= length / total;
        second *= length / total;
    }
    return {start, start + first, start + length - second, start + length};
}

}  // namespace

void UiImage::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!rect || !sprite)
        return;
    const float k = CanvasUnitsPerSpritePixel(*sprite);
    rect->SetSizeWithCurrentAnchors(0, sprite->rect.width * k);
    rect->SetSizeWithCurrentAnchors(1, sprite->rect.height * k);
}

Rect UiImage::SpriteUv() const {
    // Without a texture of positive size there is nothing to divide by, so the full 0..1 range is
    // returned.
    if (!sprite || !sprite->texture || sprite->texture->width() <= 0 ||
        sprite->texture->height() <= 0)
        return {0, 0, 1, 1};
    const float w = static_cast<float>(sprite->texture->width());
    const float h = static_cast<float>(sprite->texture->height());
    const Rect& r = sprite->rect;
    return {r.x / w, r.y / h, r.width / w, r.height / h};
}

Rect UiImage::FittedRect(Rect rect) const {
    if (!preserveAspect || !sprite || sprite->rect.Empty() || rect.Empty())
        return rect;
    const float spriteAspect = sprite->rect.width / sprite->rect.height;
    const float rectAspect = rect.width / rect.height;
    const Vector2 center = rect.Center();
    // The tighter side keeps its length: a sprite twice as wide as high in a 100 by 100 rect
    // becomes 100 by 50, centred with 25 free above and below.
    if (spriteAspect > rectAspect) {
        rect.height = rect.width / spriteAspect;
    } else {
        rect.width = rect.height * spriteAspect;
    }
    rect.x = center.x - rect.width * 0.5f;
    rect.y = center.y - rect.height * 0.5f;
    return rect;
}

void UiImage::Populate(const Canvas& canvas, float alpha, std::vector<DrawQuad>& out) {
    RectTransform* rect = rectTransform();
    if (!rect)
        return;
    const Color tint = TintFor(alpha);
    const Rect area = rect->rect();
    const bool hasBorder = sprite && (sprite->border.x > 0 || sprite->border.y > 0 ||
                                      sprite->border.z > 0 || sprite->border.w > 0);
    if (type == ImageType::Sliced && hasBorder) {
        PopulateSliced(canvas, area, tint, out);
        return;
    }
    out.push_back(
        LocalQuad(canvas, FittedRect(area), SpriteUv(), sprite ? sprite->texture : nullptr, tint));
}

void UiImage::PopulateSliced(const Canvas& canvas, const Rect& rect, Color tint,
                             std::vector<DrawQuad>& out) const {
    const float k = CanvasUnitsPerSpritePixel(*sprite);
    const Vector4& b = sprite->border;  // left, bottom, right, top in sprite pixels
    const auto xs = Cuts(rect.x, rect.width, b.x * k, b.z * k);
    const auto ys = Cuts(rect.y, rect.height, b.y * k, b.w * k);
    const Rect uv = SpriteUv();
    // UV length of one sprite pixel: a sprite 100 pixels wide that spans 0.5 of the texture gives
    // 0.005, so a border of 10 takes 0.05. These cuts do not shrink with those of the rect, so a
    // squeezed border still shows its whole strip.
    const float du = sprite->rect.width > 0 ? uv.width / sprite->rect.width : 0.0f;
    const float dv = sprite->rect.height > 0 ? uv.height / sprite->rect.height : 0.0f;
    const std::array<float, 4> us{uv.x, uv.x + b.x * du, uv.x + uv.width - b.z * du,
                                  uv.x + uv.width};
    const std::array<float, 4> vs{uv.y, uv.y + b.y * dv, uv.y + uv.height - b.w * dv,
                                  uv.y + uv.height};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect cell = Rect::MinMax({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]});
            // A zero border, or a middle squeezed out by the borders, leaves a cell without area,
            // which adds no quad.
            if (cell.Empty())
                continue;
            const Rect cellUv = Rect::MinMax({us[col], vs[row]}, {us[col + 1], vs[row + 1]});
            out.push_back(LocalQuad(canvas, cell, cellUv, sprite->texture, tint));
        }
    }
}

}  // namespace engine
