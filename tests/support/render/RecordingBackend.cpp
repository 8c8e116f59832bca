/*
 * Rasterises draw lists in software so tests can inspect pixels as well as calls. Draw records the
 * list, finds the buffer for the target's id and paints the quads in list order, later ones over
 * earlier ones. Paint asks Sample for a colour per covered pixel, and Sample may read a buffer
 * that an earlier Draw filled, so a render target must be drawn before it is used as a texture.
 * ReadPixels and PixelAt read the same buffers until Release drops them.
 */
#include "tests/support/render/RecordingBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace testing_support {

using engine::Color;
using engine::Color32;

void RecordingBackend::Draw(const engine::DrawList& list, engine::RenderTexture* target) {
    const std::uint64_t id = target ? target->id() : 0;
    draws.push_back({list, id});
    Buffer& buffer = BufferFor(id, target ? target->width() : list.width,
                               target ? target->height() : list.height);
    // Without a clear colour, the pixels of earlier draws stay and the new quads blend over them.
    if (list.clear)
        std::fill(buffer.pixels.begin(), buffer.pixels.end(), Color32::From(*list.clear));
    for (const auto& quad : list.quads)
        Paint(buffer, quad);
}

engine::Status RecordingBackend::ReadPixels(engine::RenderTexture* source, const engine::Rect& rect,
                                            engine::Texture& dest, int destX, int destY) {
    const auto it = buffers_.find(source ? source->id() : 0);
    if (it == buffers_.end())
        return engine::Error{"nothing was drawn to that target"};
    Buffer& buffer = it->second;
    const int x0 = static_cast<int>(rect.x);
    const int y0 = static_cast<int>(rect.y);
    for (int y = 0; y < static_cast<int>(rect.height); ++y) {
        for (int x = 0; x < static_cast<int>(rect.width); ++x) {
            // Pixels past the source's right or top edge are skipped, leaving those destination
            // pixels as they were.
            if (x0 + x < buffer.width && y0 + y < buffer.height)
                dest.SetPixel(destX + x, destY + y, buffer.At(x0 + x, y0 + y));
        }
    }
    return engine::Status::Success();
}

void RecordingBackend::Release(std::uint64_t textureId) {
    released.push_back(textureId);
    buffers_.erase(textureId);
}

Color32 RecordingBackend::PixelAt(std::uint64_t targetId, int x, int y) const {
    const auto it = buffers_.find(targetId);
    if (it == buffers_.end() || x < 0 || y < 0 || x >= it->second.width || y >= it->second.height)
        return {0, 0, 0, 0};
    return it->second.pixels[static_cast<std::size_t>(y) * it->second.width + x];
}

RecordingBackend::Buffer& RecordingBackend::BufferFor(std::uint64_t id, int width, int height) {
    Buffer& buffer = buffers_[id];
    // A new map entry starts at 0x0 and so is allocated here too; a changed size discards the old
    // pixels for transparent ones.
    if (buffer.width != width || buffer.height != height)
        buffer = {width, height,
                  std::vector<Color32>(static_cast<std::size_t>(width) * height, {0, 0, 0, 0})};
    return buffer;
}

Color RecordingBackend::Sample(const engine::DrawQuad& quad, float u, float v) const {
    if (!quad.texture)
        return quad.tint;
    const int w = quad.texture->width();
    const int h = quad.texture->height();
    // Clamping keeps the edge coordinate in range: with w = 4, u = 1.0 gives 4, which becomes 3.
    const int x = std::clamp(static_cast<int>(std::floor(u * w)), 0, w - 1);
    const int y = std::clamp(static_cast<int>(std::floor(v * h)), 0, h - 1);
    Color32 texel{0, 0, 0, 0};
    // An engine::Texture supplies its own texels; other textures are looked up by id among the
    // painted buffers, giving transparent if absent.
    if (const auto* texture = dynamic_cast<const engine::Texture*>(quad.texture.get()))
        texel = texture->GetPixel(x, y);
    else
        texel = PixelAt(quad.texture->id(), x, y);
    return texel.ToColor() * quad.tint;
}

void RecordingBackend::Paint(Buffer& buffer, const engine::DrawQuad& quad) {
    float minX = quad.corners[0].x, maxX = minX, minY = quad.corners[0].y, maxY = minY;
    for (const auto& c : quad.corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    const auto& uv0 = quad.uvs[0];
    const auto& uv2 = quad.uvs[2];
    for (int y = std::max(0, static_cast<int>(std::floor(minY)));
         y < std::min(buffer.height, static_cast<int>(std::ceil(maxY))); ++y) {
        for (int x = std::max(0, static_cast<int>(std::floor(minX)));
             x < std::min(buffer.width, static_cast<int>(std::ceil(maxX))); ++x) {
            const engine::Vector2 centre{x + 0.5f, y + 0.5f};
            // The half-open test gives a pixel centre on a shared edge to one quad only: at x =
            // 2.5 the right-hand quad paints it. It also rejects every pixel of a zero-width or
            // zero-height quad, so the divisions below never see zero.
            if (centre.x < minX || centre.x >= maxX || centre.y < minY || centre.y >= maxY)
                continue;
            if (quad.clip && !quad.clip->Contains(centre))
                continue;
            const float s = (centre.x - minX) / (maxX - minX);
            const float t = (centre.y - minY) / (maxY - minY);
            const Color src =
                Sample(quad, uv0.x + (uv2.x - uv0.x) * s, uv0.y + (uv2.y - uv0.y) * t);
            Color32& dst = buffer.At(x, y);
            const Color old = dst.ToColor();
            switch (quad.blend) {
                case engine::BlendMode::Replace:
                    dst = Color32::From(src);
                    break;
                case engine::BlendMode::Additive:
                    // Source alpha scales the added light, while the target's own alpha is kept.
                    dst = Color32::From({old.r + src.r * src.a, old.g + src.g * src.a,
                                         old.b + src.b * src.a, old.a});
                    break;
                case engine::BlendMode::Alpha: {
                    // Colours are not premultiplied, so the weighted sum is divided by the
                    // resulting alpha. Half-opaque red over a transparent pixel gives a = 0.5 and
                    // red 0.5 / 0.5 = 1, not a darkened red; when both are transparent, the check
                    // on a avoids dividing by zero.
                    const float a = src.a + old.a * (1.0f - src.a);
                    auto mix = [&](float s, float d) {
                        return a > 0 ? (s * src.a + d * old.a * (1.0f - src.a)) / a : 0.0f;
                    };
                    dst =
                        Color32::From({mix(src.r, old.r), mix(src.g, old.g), mix(src.b, old.b), a});
                    break;
                }
            }
        }
    }
}

}  // namespace testing_support
