#include "platform/sdl/SdlRenderBackend.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "platform/sdl/TargetClip.h"

namespace platform {
namespace {

constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;  // bytes R, G, B, A as in engine::Image
// Textures and targets are kept in the software screen's format: SDL's software renderer
// scales between equal formats directly, between others through copies of the whole source.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

// Uploads area (rows top-down) of image, converted to the texture's format.
void UpdateTexture(SDL_Texture* texture, const SDL_Rect& area, const engine::Image& image) {
    const int pitch = area.w * 4;
    std::vector<std::uint8_t> converted(static_cast<std::size_t>(pitch) * area.h);
    SDL_ConvertPixels(area.w, area.h, kPixelFormat, image.Pixel(area.x, area.y),
                      static_cast<int>(image.RowBytes()), kTextureFormat, converted.data(), pitch);
    SDL_UpdateTexture(texture, &area, converted.data(), pitch);
}

bool Untinted(const engine::Color& tint) {
    return engine::Color32::From(tint) == engine::Color32{255, 255, 255, 255};
}

// Whether every pixel of the area (rows top-down) has alpha 255.
bool Opaque(const engine::Image& image, const SDL_Rect& area) {
    for (int y = area.y; y < area.y + area.h; ++y) {
        const std::uint8_t* pixel = image.Pixel(area.x, y);
        // Combined over a row without branching, so that the loop vectorises.
        std::uint8_t alpha = 255;
        for (int x = 0; x < area.w; ++x)
            alpha &= pixel[4 * x + 3];
        if (alpha != 255)
            return false;
    }
    return true;
}

// The smallest box (rows top-down) that holds every pixel of the area of image whose alpha
// is not 0; empty when there is none.
SDL_Rect InkedBox(const engine::Image& image, const SDL_Rect& area) {
    int left = area.x + area.w, right = -1, top = area.y + area.h, bottom = -1;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const std::uint8_t* row = image.Pixel(0, y);
        int first = area.x;
        while (first < area.x + area.w && row[4 * first + 3] == 0)
            ++first;
        if (first == area.x + area.w)
            continue;
        int last = area.x + area.w - 1;
        while (row[4 * last + 3] == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0)
        return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

// The colour of every pixel of the area (rows top-down), if they all have the same.
std::optional<engine::Color32> OnlyColour(const engine::Image& image, const SDL_Rect& area) {
    const std::uint8_t* first = image.Pixel(area.x, area.y);
    for (int y = area.y; y < area.y + area.h; ++y) {
        const std::uint8_t* pixel = image.Pixel(area.x, y);
        for (int x = 0; x < area.w; ++x) {
            if (std::memcmp(pixel + 4 * x, first, 4) != 0)
                return std::nullopt;
        }
    }
    return engine::Color32{first[0], first[1], first[2], first[3]};
}

// Whether rect lies wholly on a target of width x height: the software renderer scales a
// copy that crosses the edge through a buffer, blending it differently.
bool Inside(const SDL_FRect& rect, int width, int height) {
    return rect.x >= 0 && rect.y >= 0 && rect.x + rect.w <= static_cast<float>(width) &&
           rect.y + rect.h <= static_cast<float>(height);
}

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

// A quad that changes no pixel: clipped away, or blended or added with no alpha at all. It is
// never drawn, so its texture is never uploaded either.
bool LeavesNoMark(const engine::DrawQuad& quad) {
    if (quad.clip && quad.clip->Empty())
        return true;
    return quad.blend != engine::BlendMode::Replace && engine::Color32::From(quad.tint).a == 0;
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

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlRenderBackend::~SdlRenderBackend() {
    // The frame on screen may hold the last references to render targets, which release
    // themselves into this backend.
    shown_.clear();
    for (auto& [id, gpu] : textures_)
        SDL_DestroyTexture(gpu.texture);
    for (auto& [id, copy] : scaled_)
        SDL_DestroyTexture(copy.texture);
}

void SdlRenderBackend::Draw(const engine::DrawList& list, engine::RenderTexture* target) {
    DrawOnto(list, target);
    // A target may be on screen, and the screen no longer shows shown_.
    changed_ = true;
}

void SdlRenderBackend::PresentFrame(std::vector<engine::DrawList> lists) {
    const bool looksNew = LooksNew(lists);
    if (!changed_ && !looksNew) {
        presented_ = false;
        ReleaseUnused();
        return;
    }
    if (looksNew)
        ++newLookingFrames_;
    for (const engine::DrawList& list : lists)
        DrawOnto(list, nullptr);
    Present();
    shown_ = std::move(lists);
    SDL_GetRendererOutputSize(renderer_, &shownSize_.width, &shownSize_.height);
    changed_ = false;
}

bool SdlRenderBackend::LooksNew(const std::vector<engine::DrawList>& lists) const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
    if (size != shownSize_ || lists != shown_)
        return true;
    return std::any_of(lists.begin(), lists.end(),
                       [this](const auto& list) { return TexturesChanged(list); });
}

bool SdlRenderBackend::TexturesChanged(const engine::DrawList& list) const {
    for (const engine::DrawQuad& quad : list.quads) {
        const auto* texture = dynamic_cast<const engine::Texture*>(quad.texture.get());
        if (!texture || LeavesNoMark(quad))
            continue;
        const auto gpu = textures_.find(texture->id());
        if (gpu == textures_.end() || gpu->second.version != texture->version() ||
            gpu->second.width != texture->width() || gpu->second.height != texture->height())
            return true;
    }
    return false;
}

void SdlRenderBackend::DrawOnto(const engine::DrawList& list, engine::RenderTexture* target) {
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

void SdlRenderBackend::ApplyClip(const engine::DrawQuad& quad, int targetHeight) {
    if (quad.clip) {
        const SDL_Rect clip = FlipRect(*quad.clip, targetHeight);
        SDL_RenderSetClipRect(renderer_, &clip);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void SdlRenderBackend::DrawQuad(const engine::DrawQuad& quad, int targetHeight) {
    if (LeavesNoMark(quad))
        return;
    ApplyClip(quad, targetHeight);
    SDL_Texture* texture = quad.texture ? Bind(quad.texture) : nullptr;
    if (quad.texture && !texture)
        return;
    const SDL_BlendMode blend = ToSdl(quad.blend);
    if (texture)
        SDL_SetTextureBlendMode(texture, blend);
    else
        SDL_SetRenderDrawBlendMode(renderer_, blend);

    const bool untinted = quad.blend == engine::BlendMode::Alpha && Untinted(quad.tint);
    if (texture && CopyRectangle(quad, texture, untinted, targetHeight))
        return;
    std::vector<ClipVertex> polygon;
    for (size_t i = 0; i < 4; ++i)
        polygon.push_back({quad.corners[i].x, quad.corners[i].y, quad.uvs[i].x, quad.uvs[i].y});
    FillClipped(std::move(polygon), texture, quad.tint, targetHeight);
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

}  // namespace

// SDL's software renderer samples large textured triangles wrongly; a copy of a rectangle
// is exact there and cheaper everywhere.
bool SdlRenderBackend::CopyRectangle(const engine::DrawQuad& quad, SDL_Texture* texture,
                                     bool untinted, int targetHeight) {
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
    // The software renderer scales a copy that crosses the target's edge through a buffer of
    // the copy's whole size. Zoomed in until whole source pixels are much larger than the
    // target, the few that show are drawn as flat quads instead.
    constexpr double kMostTargets = 4.0;
    if (part->width * part->height > kMostTargets * targetWidth_ * targetHeight &&
        DrawTexelsAsQuads(quad, {region->rect, center.x, center.y, w, h}, *part, region->flip,
                          targetHeight))
        return true;
    SDL_Rect source = part->source;
    SDL_FRect dest{static_cast<float>(part->centerX - part->width * 0.5),
                   static_cast<float>(targetHeight - part->centerY - part->height * 0.5),
                   static_cast<float>(part->width), static_cast<float>(part->height)};
    if (std::fabs(angle) < 1e-3) {
        // Upright quads snap each edge to a pixel, so neighbours (the nine parts of a sliced
        // image) share their edges instead of leaving a gap between them.
        const float left = std::round(dest.x);
        const float top = std::round(dest.y);
        dest = {left, top, std::round(dest.x + dest.w) - left, std::round(dest.y + dest.h) - top};
        // Turned or mirrored copies go through a buffer with transparent corners; only an
        // upright one covers its rectangle exactly.
        const int width = static_cast<int>(dest.w);
        const int height = static_cast<int>(dest.h);
        const bool scaling = width != part->source.w || height != part->source.h;
        const PartLook look = Look(*quad.texture, part->source);
        if (untinted && region->flip == SDL_FLIP_NONE && look.opaque) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            if (scaling && !quad.clip && software_) {
                if (SDL_Texture* scaled =
                        ScaledCopy(quad.texture->id(), texture, part->source, width, height)) {
                    if (SDL_RenderCopyF(renderer_, scaled, nullptr, &dest) != 0)
                        engine::Log::Warning(std::string("render: copying a quad failed: ") +
                                             SDL_GetError());
                    return true;
                }
            }
        } else if (look.only && quad.blend == engine::BlendMode::Alpha && scaling && software_ &&
                   Inside(dest, targetWidth_, targetHeight)) {
            FillOneColour(*look.only, quad.tint, dest);
            return true;
        } else if (quad.blend != engine::BlendMode::Replace && region->flip == SDL_FLIP_NONE &&
                   !scaling && !TrimToInk(*quad.texture, source, dest)) {
            return true;
        }
    }
    const SDL_Color color = ToSdl(quad.tint);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    const int status = SDL_RenderCopyExF(renderer_, texture, &source, &dest, angle, nullptr,
                                         static_cast<SDL_RendererFlip>(region->flip));
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    if (status != 0)
        engine::Log::Warning(std::string("render: copying a quad failed: ") + SDL_GetError());
    return true;
}

bool SdlRenderBackend::DrawTexelsAsQuads(const engine::DrawQuad& quad, const Copy& whole,
                                         const Copy& part, int flip, int targetHeight) {
    const auto* texture = dynamic_cast<const engine::Texture*>(quad.texture.get());
    if (!texture)
        return false;
    const engine::Image& pixels = texture->image();
    const engine::Vector2 across = (quad.corners[1] - quad.corners[0]).Normalized();
    const engine::Vector2 up = (quad.corners[3] - quad.corners[0]).Normalized();
    const double x0 = whole.centerX - (across.x * whole.width + up.x * whole.height) / 2;
    const double y0 = whole.centerY - (across.y * whole.width + up.y * whole.height) / 2;
    auto at = [&](double s, double t) {
        return ClipVertex{x0 + across.x * s + up.x * t, y0 + across.y * s + up.y * t, 0, 0};
    };
    // The part's left and top edges in the rectangle's own frame; rows count from the top.
    const double left =
        (part.centerX - x0) * across.x + (part.centerY - y0) * across.y - part.width / 2;
    const double top = (part.centerX - x0) * up.x + (part.centerY - y0) * up.y + part.height / 2;
    const double columnWidth = part.width / part.source.w;
    const double rowHeight = part.height / part.source.h;
    for (int row = 0; row < part.source.h; ++row) {
        const int y = part.source.y + ((flip & SDL_FLIP_VERTICAL) ? part.source.h - 1 - row : row);
        for (int column = 0; column < part.source.w; ++column) {
            const int x = part.source.x +
                          ((flip & SDL_FLIP_HORIZONTAL) ? part.source.w - 1 - column : column);
            if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height)
                continue;
            const std::uint8_t* texel = pixels.Pixel(x, y);
            const engine::Color color{
                texel[0] / 255.0f * quad.tint.r, texel[1] / 255.0f * quad.tint.g,
                texel[2] / 255.0f * quad.tint.b, texel[3] / 255.0f * quad.tint.a};
            const double s0 = left + column * columnWidth, s1 = s0 + columnWidth;
            const double t1 = top - row * rowHeight, t0 = t1 - rowHeight;
            FillClipped({at(s0, t0), at(s1, t0), at(s1, t1), at(s0, t1)}, nullptr, color,
                        targetHeight);
        }
    }
    return true;
}

void SdlRenderBackend::FillClipped(std::vector<ClipVertex> polygon, SDL_Texture* texture,
                                   const engine::Color& tint, int targetHeight) {
    // Clipped to the target first: the software renderer walks a triangle's whole box.
    polygon = ClipToTarget(std::move(polygon), targetWidth_, targetHeight);
    if (polygon.size() < 3)
        return;
    const SDL_Color color = ToSdl(tint);
    std::vector<SDL_Vertex> vertices;
    for (const ClipVertex& corner : polygon) {
        // Texture rows are stored top-down, so v = 1 (the top) is SDL's row 0.
        vertices.push_back(
            {{static_cast<float>(corner.x), static_cast<float>(targetHeight - corner.y)},
             color,
             {static_cast<float>(corner.u), static_cast<float>(1.0 - corner.v)}});
    }
    std::vector<int> fan;
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i)
        fan.insert(fan.end(), {0, i, i + 1});
    if (SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                           fan.data(), static_cast<int>(fan.size())) != 0)
        engine::Log::Warning(std::string("render: drawing a quad failed: ") + SDL_GetError());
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
        gpu = {SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STATIC, image.width,
                                 image.height),
               image.width,
               image.height,
               0,
               {},
               false,
               false,
               {},
               {}};
        if (!gpu.texture) {
            engine::Log::Error(std::string("render: cannot create a texture: ") + SDL_GetError());
            textures_.erase(texture.id());
            return nullptr;
        }
        const SDL_Rect whole{0, 0, image.width, image.height};
        UpdateTexture(gpu.texture, whole, image);
        gpu.opaque = Opaque(image, whole);
    } else if (const auto pending = texture.PendingUpload()) {
        const SDL_Rect area = FlipRect(*pending, image.height);
        UpdateTexture(gpu.texture, area, image);
        // A texture with transparency stays blended after a change: knowing that it became
        // opaque would take a look at all of it.
        gpu.opaque = gpu.opaque && Opaque(image, area);
        gpu.parts.clear();
        // Grown by the ink of what changed: a box that holds all the ink trims as well, and a
        // painting layer the size of the screen is not looked at whole after each stroke.
        if (gpu.inked) {
            const SDL_Rect changed = InkedBox(image, area);
            SDL_UnionRect(&*gpu.inked, &changed, &*gpu.inked);
        }
    } else {
        gpu.parts.clear();
        gpu.inked.reset();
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
    gpu = {SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_TARGET, target.width(),
                             target.height()),
           target.width(),
           target.height(),
           0,
           {},
           false,
           false,
           {},
           {}};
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
    // The texture keeps its rows top-down in the same format, so the read lands in place.
    engine::Status read = engine::Status::Success();
    dest.WriteBlock(destX, destY, area.w, area.h, [&](std::uint8_t* topRow, std::size_t rowBytes) {
        read = ReadTarget(source, area, topRow, rowBytes);
    });
    return read;
}

engine::Status SdlRenderBackend::ReadTarget(engine::RenderTexture* source, const SDL_Rect& rect,
                                            std::uint8_t* topRow, std::size_t rowBytes) {
    if (source && SDL_SetRenderTarget(renderer_, TargetTexture(*source)) != 0)
        return SdlError("read pixels: cannot select the render target");
    const int read =
        SDL_RenderReadPixels(renderer_, &rect, kPixelFormat, topRow, static_cast<int>(rowBytes));
    SDL_SetRenderTarget(renderer_, nullptr);
    if (read != 0)
        return SdlError("read pixels");
    return engine::Status::Success();
}

engine::Result<engine::Image> SdlRenderBackend::ReadScreen() {
    SDL_SetRenderTarget(renderer_, nullptr);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    engine::Image image = engine::Image::Blank(width, height);
    const engine::Status read =
        ReadTarget(nullptr, SDL_Rect{0, 0, width, height}, image.pixels.data(), image.RowBytes());
    if (!read)
        return engine::Error{read.ErrorMessage()};
    return image;
}

void SdlRenderBackend::Present() {
    if (beforePresent_)
        beforePresent_();
    SDL_RenderPresent(renderer_);
    presented_ = true;
    ++frame_;
    ReleaseUnused();
}

SdlRenderBackend::PartLook SdlRenderBackend::Look(const engine::TextureSource& source,
                                                  const SDL_Rect& part) {
    GpuTexture& gpu = textures_[source.id()];
    if (gpu.opaque)
        return {part, true, std::nullopt};
    const auto* texture = dynamic_cast<const engine::Texture*>(&source);
    if (!texture)
        return {part, false, std::nullopt};
    for (const PartLook& seen : gpu.parts) {
        if (SDL_RectEquals(&seen.part, &part))
            return seen;
    }
    const engine::Image& image = texture->image();
    const SDL_Rect whole{0, 0, image.width, image.height};
    SDL_Rect inside{};
    PartLook look{part, false, std::nullopt};
    if (SDL_IntersectRect(&part, &whole, &inside) && SDL_RectEquals(&inside, &part)) {
        look.opaque = Opaque(image, part);
        look.only = OnlyColour(image, part);
    }
    // A texture drawn in ever new parts (scrolled) keeps only its latest few.
    constexpr std::size_t kMostParts = 32;
    if (gpu.parts.size() >= kMostParts)
        gpu.parts.clear();
    gpu.parts.push_back(look);
    return look;
}

void SdlRenderBackend::FillOneColour(engine::Color32 colour, const engine::Color& tint,
                                     const SDL_FRect& dest) {
    // Tinted as SDL tints a copy: each byte times the tint's, over 255.
    const SDL_Color by = ToSdl(tint);
    auto times = [](int a, int b) { return static_cast<Uint8>(a * b / 255); };
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, times(colour.r, by.r), times(colour.g, by.g),
                           times(colour.b, by.b), times(colour.a, by.a));
    if (SDL_RenderFillRectF(renderer_, &dest) != 0)
        engine::Log::Warning(std::string("render: filling a quad failed: ") + SDL_GetError());
}

bool SdlRenderBackend::TrimToInk(const engine::TextureSource& source, SDL_Rect& part,
                                 SDL_FRect& dest) {
    const auto* texture = dynamic_cast<const engine::Texture*>(&source);
    if (!texture)
        return true;
    GpuTexture& gpu = textures_[source.id()];
    if (!gpu.inked) {
        const engine::Image& image = texture->image();
        gpu.inked = InkedBox(image, {0, 0, image.width, image.height});
    }
    SDL_Rect trimmed{};
    if (!SDL_IntersectRect(&part, &*gpu.inked, &trimmed))
        return false;
    dest.x += static_cast<float>(trimmed.x - part.x);
    dest.y += static_cast<float>(trimmed.y - part.y);
    dest.w = static_cast<float>(trimmed.w);
    dest.h = static_cast<float>(trimmed.h);
    part = trimmed;
    return true;
}

SDL_Texture* SdlRenderBackend::ScaledCopy(std::uint64_t id, SDL_Texture* texture,
                                          const SDL_Rect& source, int width, int height) {
    const ScaledKey key{id, source.x, source.y, source.w, source.h, width, height};
    Scaled& copy = scaled_[key];
    copy.drawnInFrame = frame_;
    const std::uint64_t version = textures_[id].version;
    if (copy.texture && copy.from == texture && copy.version == version)
        return copy.texture;
    if (!copy.texture) {
        copy.texture =
            SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!copy.texture) {
            scaled_.erase(key);
            return nullptr;
        }
        SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_NONE);
    }
    SDL_Texture* const drawingInto = SDL_GetRenderTarget(renderer_);
    const bool drawn = SDL_SetRenderTarget(renderer_, copy.texture) == 0 &&
                       SDL_RenderCopy(renderer_, texture, &source, nullptr) == 0;
    SDL_SetRenderTarget(renderer_, drawingInto);
    if (!drawn) {
        SDL_DestroyTexture(copy.texture);
        scaled_.erase(key);
        return nullptr;
    }
    copy.from = texture;
    copy.version = version;
    return copy.texture;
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
    DropStaleScaledCopies();
}

void SdlRenderBackend::Release(std::uint64_t textureId) {
    const auto it = textures_.find(textureId);
    if (it == textures_.end())
        return;
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
    DropStaleScaledCopies();
}

void SdlRenderBackend::DropStaleScaledCopies() {
    std::erase_if(scaled_, [this](const auto& entry) {
        const Scaled& copy = entry.second;
        if (textures_.contains(std::get<0>(entry.first)) && copy.drawnInFrame + 2 > frame_)
            return false;
        SDL_DestroyTexture(copy.texture);
        return true;
    });
}

}  // namespace platform
