#include "platform/sdl/SdlRenderBackend.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace platform {
namespace {

constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;  // bytes R, G, B, A as in engine::Image

SDL_Color ToSdl(const engine::Color& c) {
    const engine::Color32 bytes = engine::Color32::From(c);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

SDL_BlendMode ToSdl(engine::BlendMode blend) {
    switch (blend) {
        case engine::BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case engine::BlendMode::Replace:
            return SDL_BLENDMODE_NONE;
        case engine::BlendMode::Alpha:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

// A rectangle in pixels with the origin lower-left, as SDL's top-left rectangle.
SDL_Rect FlipRect(const engine::Rect& rect, int height) {
    const int x0 = static_cast<int>(std::floor(rect.x));
    const int y0 = static_cast<int>(std::floor(rect.y));
    const int x1 = static_cast<int>(std::ceil(rect.x + rect.width));
    const int y1 = static_cast<int>(std::ceil(rect.y + rect.height));
    return {x0, height - y1, x1 - x0, y1 - y0};
}

engine::Error SdlError(const std::string& what) {
    return engine::Error{what + ": " + SDL_GetError()};
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, gpu] : textures_)
        SDL_DestroyTexture(gpu.texture);
}

void SdlRenderBackend::Draw(const engine::DrawList& list, engine::RenderTexture* target) {
    const int height = UseTarget(target);
    if (height <= 0)
        return;
    if (list.clear) {
        const SDL_Color c = ToSdl(*list.clear);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderClear(renderer_);
    }
    for (const engine::DrawQuad& quad : list.quads)
        DrawQuad(quad, height);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
}

void SdlRenderBackend::DrawQuad(const engine::DrawQuad& quad, int targetHeight) {
    if (quad.clip) {
        if (quad.clip->Empty())
            return;
        const SDL_Rect clip = FlipRect(*quad.clip, targetHeight);
        SDL_RenderSetClipRect(renderer_, &clip);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    SDL_Texture* texture = quad.texture ? Bind(quad.texture) : nullptr;
    if (quad.texture && !texture)
        return;
    const SDL_BlendMode blend = ToSdl(quad.blend);
    if (texture)
        SDL_SetTextureBlendMode(texture, blend);
    else
        SDL_SetRenderDrawBlendMode(renderer_, blend);

    if (texture && CopyRectangle(quad, texture, targetHeight))
        return;
    const SDL_Color color = ToSdl(quad.tint);
    std::array<SDL_Vertex, 4> vertices{};
    for (size_t i = 0; i < 4; ++i) {
        vertices[i].position = {quad.corners[i].x,
                                static_cast<float>(targetHeight) - quad.corners[i].y};
        vertices[i].color = color;
        // Texture rows are stored top-down, so v = 1 (the top) is SDL's row 0.
        vertices[i].tex_coord = {quad.uvs[i].x, 1.0f - quad.uvs[i].y};
    }
    static constexpr std::array<int, 6> kIndices{0, 1, 2, 0, 2, 3};
    if (SDL_RenderGeometry(renderer_, texture, vertices.data(), 4, kIndices.data(), 6) != 0)
        engine::Log::Warning(std::string("render: drawing a quad failed: ") + SDL_GetError());
}

namespace {

// The part of a texture a rectangle shows, in SDL's pixel rows, and whether it is mirrored.
struct SourceRegion {
    SDL_Rect rect;
    int flip;
};

std::optional<SourceRegion> RegionOf(const engine::DrawQuad& quad, int width, int height) {
    const auto& uv = quad.uvs;
    const float u0 = uv[0].x, u1 = uv[1].x, v0 = uv[0].y, v1 = uv[3].y;
    constexpr float kEps = 1e-4f;
    auto same = [](float a, float b) { return std::fabs(a - b) < kEps; };
    if (!same(uv[1].y, v0) || !same(uv[3].x, u0) || !same(uv[2].x, u1) || !same(uv[2].y, v1))
        return std::nullopt;
    for (float f : {u0, u1, v0, v1}) {
        if (f < -kEps || f > 1.0f + kEps)
            return std::nullopt;
    }
    const int x0 = static_cast<int>(std::lround(std::min(u0, u1) * static_cast<float>(width)));
    const int x1 = static_cast<int>(std::lround(std::max(u0, u1) * static_cast<float>(width)));
    // Rows are stored top-down: the top of the region (the larger v) is the smaller row.
    const int y0 =
        static_cast<int>(std::lround((1.0f - std::max(v0, v1)) * static_cast<float>(height)));
    const int y1 =
        static_cast<int>(std::lround((1.0f - std::min(v0, v1)) * static_cast<float>(height)));
    if (x1 <= x0 || y1 <= y0)
        return std::nullopt;
    int flip = SDL_FLIP_NONE;
    if (u1 < u0)
        flip |= SDL_FLIP_HORIZONTAL;
    if (v1 < v0)
        flip |= SDL_FLIP_VERTICAL;
    return SourceRegion{{x0, y0, x1 - x0, y1 - y0}, flip};
}

// A copy of a source region onto a (possibly turned) rectangle of the target.
struct Copy {
    SDL_Rect source;
    double centerX, centerY;  // target pixels, origin lower-left
    double width, height;
};

// Source pixels [first, last) of `count` that cover the fractions [from, to] of the span.
std::pair<int, int> CoveringPixels(double from, double to, int count) {
    const int first = std::clamp(static_cast<int>(std::floor(from * count)), 0, count - 1);
    const int last = std::clamp(static_cast<int>(std::ceil(to * count)), first + 1, count);
    return {first, last};
}

// The part of a copy that can reach a target of targetWidth × targetHeight, snapped outwards
// to whole source pixels so that what shows is exactly what the whole copy shows. A thin
// photo sized millions of pixels tall then costs only its on-screen part; nothing when none
// of it is on the target. across and up are the rectangle's unit edge directions.
std::optional<Copy> VisiblePart(const Copy& whole, engine::Vector2 across, engine::Vector2 up,
                                int flip, int targetWidth, int targetHeight) {
    const double x0 = whole.centerX - (across.x * whole.width + up.x * whole.height) / 2;
    const double y0 = whole.centerY - (across.y * whole.width + up.y * whole.height) / 2;
    double sMin = whole.width, sMax = 0.0, tMin = whole.height, tMax = 0.0;
    for (const auto& [px, py] :
         {std::pair{0, 0}, {targetWidth, 0}, {0, targetHeight}, {targetWidth, targetHeight}}) {
        const double s = (px - x0) * across.x + (py - y0) * across.y;
        const double t = (px - x0) * up.x + (py - y0) * up.y;
        sMin = std::min(sMin, s), sMax = std::max(sMax, s);
        tMin = std::min(tMin, t), tMax = std::max(tMax, t);
    }
    sMin = std::max(sMin, 0.0), sMax = std::min(sMax, whole.width);
    tMin = std::max(tMin, 0.0), tMax = std::min(tMax, whole.height);
    if (sMin >= sMax || tMin >= tMax)
        return std::nullopt;
    // Columns count from the rectangle's left, rows from its top, before any mirroring.
    const auto [c0, c1] = CoveringPixels(sMin / whole.width, sMax / whole.width, whole.source.w);
    const auto [r0, r1] = CoveringPixels((whole.height - tMax) / whole.height,
                                         (whole.height - tMin) / whole.height, whole.source.h);
    Copy part;
    part.source.x = whole.source.x + ((flip & SDL_FLIP_HORIZONTAL) ? whole.source.w - c1 : c0);
    part.source.y = whole.source.y + ((flip & SDL_FLIP_VERTICAL) ? whole.source.h - r1 : r0);
    part.source.w = c1 - c0;
    part.source.h = r1 - r0;
    const double s0 = whole.width * c0 / whole.source.w, s1 = whole.width * c1 / whole.source.w;
    const double t1 = whole.height * (1.0 - static_cast<double>(r0) / whole.source.h);
    const double t0 = whole.height * (1.0 - static_cast<double>(r1) / whole.source.h);
    part.width = s1 - s0;
    part.height = t1 - t0;
    part.centerX = x0 + across.x * (s0 + s1) / 2 + up.x * (t0 + t1) / 2;
    part.centerY = y0 + across.y * (s0 + s1) / 2 + up.y * (t0 + t1) / 2;
    return part;
}

}  // namespace

// SDL's software renderer samples large textured triangles wrongly; a copy of a rectangle
// is exact there and cheaper everywhere.
bool SdlRenderBackend::CopyRectangle(const engine::DrawQuad& quad, SDL_Texture* texture,
                                     int targetHeight) {
    const engine::Vector2 across = quad.corners[1] - quad.corners[0];
    const engine::Vector2 up = quad.corners[3] - quad.corners[0];
    const float w = across.Magnitude();
    const float h = up.Magnitude();
    if (w < 1e-3f || h < 1e-3f)
        return false;
    const engine::Vector2 far = quad.corners[0] + across + up;
    // Floats of a quad millions of pixels long are coarse; the tolerance grows with it.
    const float tolerance = 1e-2f + 1e-6f * (w + h);
    const bool rectangle = std::fabs(engine::Vector2::Dot(across, up)) < 1e-3f * w * h &&
                           (far - quad.corners[2]).Magnitude() < tolerance &&
                           across.x * up.y - across.y * up.x > 0.0f;
    if (!rectangle)
        return false;
    int texWidth = 0;
    int texHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &texWidth, &texHeight);
    const auto region = RegionOf(quad, texWidth, texHeight);
    if (!region)
        return false;
    const engine::Vector2 center = (quad.corners[0] + quad.corners[2]) * 0.5f;
    const auto part = VisiblePart({region->rect, center.x, center.y, w, h}, across / w, up / h,
                                  region->flip, targetWidth_, targetHeight);
    if (!part)
        return true;  // nothing of it is on the target
    // Counter-clockwise in the engine's y-up space is clockwise-negative for SDL.
    const double angle = -std::atan2(across.y, across.x) * 180.0 / 3.14159265358979323846;
    SDL_FRect dest{static_cast<float>(part->centerX - part->width * 0.5),
                   static_cast<float>(targetHeight - part->centerY - part->height * 0.5),
                   static_cast<float>(part->width), static_cast<float>(part->height)};
    if (std::fabs(angle) < 1e-3) {
        // Upright quads snap each edge to a pixel, so neighbours (the nine parts of a sliced
        // image) share their edges instead of leaving a gap between them.
        const float left = std::round(dest.x);
        const float top = std::round(dest.y);
        dest = {left, top, std::round(dest.x + dest.w) - left, std::round(dest.y + dest.h) - top};
    }
    const SDL_Color color = ToSdl(quad.tint);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    const int status = SDL_RenderCopyExF(renderer_, texture, &part->source, &dest, angle, nullptr,
                                         static_cast<SDL_RendererFlip>(region->flip));
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    if (status != 0)
        engine::Log::Warning(std::string("render: copying a quad failed: ") + SDL_GetError());
    return true;
}

SDL_Texture* SdlRenderBackend::Bind(const std::shared_ptr<const engine::TextureSource>& source) {
    SDL_Texture* bound = nullptr;
    if (const auto* texture = dynamic_cast<const engine::Texture*>(source.get()))
        bound = UploadTexture(*texture);
    else if (const auto* target = dynamic_cast<const engine::RenderTexture*>(source.get()))
        bound = TargetTexture(*target);
    if (bound) {
        GpuTexture& gpu = textures_[source->id()];
        gpu.owner = source;
        gpu.sampled = true;
    }
    return bound;
}

SDL_Texture* SdlRenderBackend::UploadTexture(const engine::Texture& texture) {
    GpuTexture& gpu = textures_[texture.id()];
    const engine::Image& image = texture.image();
    const bool fresh = !gpu.texture || gpu.width != image.width || gpu.height != image.height;
    if (!fresh && gpu.version == texture.version())
        return gpu.texture;
    if (fresh) {
        SDL_DestroyTexture(gpu.texture);
        gpu = {SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_STATIC, image.width,
                                 image.height),
               image.width,
               image.height,
               0,
               {},
               false};
        if (!gpu.texture) {
            engine::Log::Error(std::string("render: cannot create a texture: ") + SDL_GetError());
            textures_.erase(texture.id());
            return nullptr;
        }
        SDL_UpdateTexture(gpu.texture, nullptr, image.pixels.data(),
                          static_cast<int>(image.RowBytes()));
    } else if (const auto pending = texture.PendingUpload()) {
        const SDL_Rect area = FlipRect(*pending, image.height);
        SDL_UpdateTexture(gpu.texture, &area, image.Pixel(area.x, area.y),
                          static_cast<int>(image.RowBytes()));
    }
    gpu.version = texture.version();
    // The draw list holds textures as const; the upload record is the backend's to clear.
    const_cast<engine::Texture&>(texture).MarkUploaded();
    return gpu.texture;
}

SDL_Texture* SdlRenderBackend::TargetTexture(const engine::RenderTexture& target) {
    GpuTexture& gpu = textures_[target.id()];
    if (gpu.texture)
        return gpu.texture;
    gpu = {SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_TARGET, target.width(),
                             target.height()),
           target.width(),
           target.height(),
           0,
           {},
           false};
    if (!gpu.texture) {
        engine::Log::Error(std::string("render: cannot create a render target: ") + SDL_GetError());
        textures_.erase(target.id());
        return nullptr;
    }
    // A new target starts transparent, as the engine's render textures do.
    SDL_SetRenderTarget(renderer_, gpu.texture);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, nullptr);
    return gpu.texture;
}

int SdlRenderBackend::UseTarget(engine::RenderTexture* target) {
    if (target) {
        SDL_Texture* texture = TargetTexture(*target);
        if (!texture || SDL_SetRenderTarget(renderer_, texture) != 0)
            return 0;
        targetWidth_ = target->width();
        return target->height();
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &targetWidth_, &height);
    return height;
}

engine::Status SdlRenderBackend::ReadPixels(engine::RenderTexture* source, const engine::Rect& rect,
                                            engine::Texture& dest, int destX, int destY) {
    const int height = UseTarget(source);
    SDL_SetRenderTarget(renderer_, nullptr);
    if (height <= 0)
        return engine::Error{"read pixels: the render target is not available"};
    const SDL_Rect area = FlipRect(rect, height);
    if (area.w <= 0 || area.h <= 0)
        return engine::Status::Success();
    if (destX < 0 || destY < 0 || destX + area.w > dest.width() || destY + area.h > dest.height())
        return engine::Error{"read pixels: the area does not fit the destination texture"};
    auto image = ReadTarget(source, area);
    if (!image)
        return engine::Error{image.ErrorMessage()};
    // Texture blocks go bottom-up, the read rows top-down.
    std::vector<engine::Color32> pixels(static_cast<size_t>(area.w) * area.h);
    for (int row = 0; row < area.h; ++row) {
        const std::uint8_t* from = image->Pixel(0, area.h - 1 - row);
        for (int x = 0; x < area.w; ++x, from += 4)
            pixels[static_cast<size_t>(row) * area.w + x] = {from[0], from[1], from[2], from[3]};
    }
    dest.SetPixels(destX, destY, area.w, area.h, pixels);
    return engine::Status::Success();
}

engine::Result<engine::Image> SdlRenderBackend::ReadTarget(engine::RenderTexture* source,
                                                           const SDL_Rect& rect) {
    if (source && SDL_SetRenderTarget(renderer_, TargetTexture(*source)) != 0)
        return SdlError("read pixels: cannot select the render target");
    engine::Image image = engine::Image::Blank(rect.w, rect.h);
    const int read = SDL_RenderReadPixels(renderer_, &rect, kPixelFormat, image.pixels.data(),
                                          static_cast<int>(image.RowBytes()));
    SDL_SetRenderTarget(renderer_, nullptr);
    if (read != 0)
        return SdlError("read pixels");
    return image;
}

engine::Result<engine::Image> SdlRenderBackend::ReadScreen() {
    SDL_SetRenderTarget(renderer_, nullptr);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return ReadTarget(nullptr, SDL_Rect{0, 0, width, height});
}

void SdlRenderBackend::Present() {
    if (beforePresent_)
        beforePresent_();
    SDL_RenderPresent(renderer_);
    ReleaseUnused();
}

void SdlRenderBackend::ReleaseUnused() {
    std::erase_if(textures_, [](const auto& entry) {
        const GpuTexture& gpu = entry.second;
        // Targets only drawn into have no owner; their render texture releases them by id.
        if (!gpu.sampled || !gpu.owner.expired())
            return false;
        SDL_DestroyTexture(gpu.texture);
        return true;
    });
}

void SdlRenderBackend::Release(std::uint64_t textureId) {
    const auto it = textures_.find(textureId);
    if (it == textures_.end())
        return;
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
}

}  // namespace platform
