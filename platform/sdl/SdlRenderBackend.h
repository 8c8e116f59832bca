#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/RenderBackend.h"
#include "engine/storage/Image.h"
#include "platform/sdl/TargetClip.h"
#include "platform/sdl/WindowSize.h"

namespace platform {

// Draws the engine's draw lists with an SDL renderer (a window's, or a software renderer on
// a surface). Keeps one GPU texture per texture source, uploading only what changed, and a
// target texture per render texture. A frame that would look like the one on screen (same
// lists, no texture or target changed, same size) is neither drawn nor presented.
class SdlRenderBackend final : public engine::RenderBackend {
  public:
    explicit SdlRenderBackend(SDL_Renderer* renderer);  // not owned; must outlive the backend
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    void Draw(const engine::DrawList& list, engine::RenderTexture* target) override;
    engine::Status ReadPixels(engine::RenderTexture* source, const engine::Rect& rect,
                              engine::Texture& dest, int destX, int destY) override;
    void Present() override;
    void PresentFrame(std::vector<engine::DrawList> lists) override;
    void Release(std::uint64_t textureId) override;
    // Drops GPU copies of texture sources that no longer exist; Present does it every frame.
    void ReleaseUnused();

    // The screen as drawn so far this frame, rows top-down.
    engine::Result<engine::Image> ReadScreen();
    // Runs just before each Present, while the frame is still readable (screenshots).
    void SetBeforePresent(std::function<void()> hook) { beforePresent_ = std::move(hook); }

    int CachedTextureCount() const { return static_cast<int>(textures_.size()); }

    // The next frame is drawn and presented even if nothing in it changed (the window's
    // content was lost, a screenshot is due).
    void Invalidate() { changed_ = true; }
    // False when the last frame was skipped because nothing visible had changed.
    bool presentedLastFrame() const { return presented_; }
    // Frames presented because they looked different from the one before, not only because
    // something was drawn outside a frame or they were invalidated.
    std::uint64_t newLookingFrames() const { return newLookingFrames_; }

  private:
    struct PartLook {
        SDL_Rect part{};
        bool opaque = false;                  // every pixel's alpha is 255
        std::optional<engine::Color32> only;  // the colour of every pixel, if just one
    };
    struct GpuTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t version = 0;
        std::weak_ptr<const engine::TextureSource> owner;  // gone: the copy can go too
        bool sampled = false;
        bool opaque = false;  // every pixel's alpha is 255 (render targets: never)
        // Parts of a texture with transparency looked at since its last upload: the middle
        // of a framed panel is opaque, or one colour, though its corners are not.
        std::vector<PartLook> parts;
        // The box of the pixels that are not fully transparent, once looked for.
        std::optional<SDL_Rect> inked;
    };

    void DrawOnto(const engine::DrawList& list, engine::RenderTexture* target);
    // Whether the frame would look different from the one last presented, whatever was
    // drawn or invalidated since.
    bool LooksNew(const std::vector<engine::DrawList>& lists) const;
    bool TexturesChanged(const engine::DrawList& list) const;
    SDL_Texture* Bind(const std::shared_ptr<const engine::TextureSource>& source);
    // Cuts an unscaled copy of part to dest down to the pixels of the texture that are not
    // fully transparent, which blending would leave as they are; false when none are left.
    bool TrimToInk(const engine::TextureSource& source, SDL_Rect& part, SDL_FRect& dest);
    // How the part (rows top-down) of a texture looks; a render target's parts are unknown.
    PartLook Look(const engine::TextureSource& source, const SDL_Rect& part);
    // Blends a part of one colour scaled to dest as a flat rectangle: on the software
    // renderer the same pixels as the scaled copy, drawn without reading the texture.
    void FillOneColour(engine::Color32 colour, const engine::Color& tint, const SDL_FRect& dest);
    // The opaque source part of a texture scaled to width x height, kept while the texture,
    // the part and the size stay the same and it was drawn in one of the last two frames: the
    // software renderer's scaling of a large photo or a panel costs more than the rest of a
    // frame, a copy of the scaled pixels little. Null when the copy cannot be made.
    SDL_Texture* ScaledCopy(std::uint64_t id, SDL_Texture* texture, const SDL_Rect& source,
                            int width, int height);
    // Drops scaled copies of textures that are gone or that were not drawn lately.
    void DropStaleScaledCopies();
    SDL_Texture* UploadTexture(const engine::Texture& texture);
    SDL_Texture* TargetTexture(const engine::RenderTexture& target);
    // Makes target (null: the screen) current; returns its height in pixels for flipping y
    // and keeps its width in targetWidth_.
    int UseTarget(engine::RenderTexture* target);
    void DrawQuad(const engine::DrawQuad& quad, int targetHeight);
    void ApplyClip(const engine::DrawQuad& quad, int targetHeight);
    // Draws a textured quad that is a (possibly turned) rectangle with a rectangular UV
    // region as one copy of the part that reaches the target; false when the quad has
    // another shape.
    // An opaque texture drawn upright and untinted replaces what is there: the same pixels
    // as blending, copied faster.
    // untinted: alpha blended with a white tint, so that an opaque part may be copied.
    bool CopyRectangle(const engine::DrawQuad& quad, SDL_Texture* texture, bool untinted,
                       int targetHeight);
    // Reads rect of the target (null: the screen) into rows top-down, rowBytes apart.
    engine::Status ReadTarget(engine::RenderTexture* source, const SDL_Rect& rect,
                              std::uint8_t* topRow, std::size_t rowBytes);
    // Draws each source pixel of a copy's visible part as a flat quad; false when the source
    // keeps no pixels on the CPU (a render texture).
    bool DrawTexelsAsQuads(const engine::DrawQuad& quad, const Copy& whole, const Copy& part,
                           int flip, int targetHeight);
    // Draws a convex polygon, textured or flat, cut to the target.
    void FillClipped(std::vector<ClipVertex> polygon, SDL_Texture* texture,
                     const engine::Color& tint, int targetHeight);

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, GpuTexture> textures_;
    std::function<void()> beforePresent_;
    int targetWidth_ = 0;
    struct Scaled {
        SDL_Texture* texture = nullptr;
        SDL_Texture* from = nullptr;
        std::uint64_t version = 0;
        std::uint64_t drawnInFrame = 0;
    };
    // Texture id, source part (x, y, w, h), scaled width and height.
    using ScaledKey = std::tuple<std::uint64_t, int, int, int, int, int, int>;
    std::map<ScaledKey, Scaled> scaled_;
    std::uint64_t frame_ = 0;  // frames presented
    bool software_ = false;
    std::vector<engine::DrawList> shown_;  // the frame on screen
    PixelSize shownSize_;
    bool changed_ = true;  // drawn outside a frame, or invalidated, since shown_ was presented
    bool presented_ = false;
    std::uint64_t newLookingFrames_ = 0;
};

}  // namespace platform
