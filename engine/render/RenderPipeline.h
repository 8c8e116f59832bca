#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Result.h"
#include "engine/math/Rect.h"

namespace engine {

class Engine;
class Material;
class RenderBackend;
class RenderTexture;
class Texture;
class TextureSource;
class TextRasterizer;

// The engine's rendering service: owns the link to the platform backend, renders every
// screen camera in the Render step of each frame, and offers the target operations the app
// uses (the active target, read pixels, draw a material over a target, copy targets).
class RenderPipeline {
  public:
    explicit RenderPipeline(Engine& engine);
    ~RenderPipeline();

    void SetBackend(RenderBackend* backend);  // not owned; null turns rendering off
    RenderBackend* backend() const { return backend_; }
    void SetTextRasterizer(TextRasterizer* rasterizer);  // not owned
    TextRasterizer* textRasterizer() const { return rasterizer_; }

    // The target ReadPixels reads from; null means the screen.
    void SetActive(std::shared_ptr<RenderTexture> target) { active_ = std::move(target); }
    const std::shared_ptr<RenderTexture>& active() const { return active_; }
    // Reads rect of the active target into dest at (destX, destY), CPU side only (Apply
    // uploads). Parts outside the source or outside dest are skipped; an error when nothing
    // is left or there is no backend.
    Status ReadPixels(const Rect& rect, Texture& dest, int destX, int destY);
    // Replaces the whole of target with material's program: FillColor fills with
    // "initialValue" (or "_Color"); TexturedTint draws source (or "_MainTex") tinted by
    // "_Color". With no material, source is copied unchanged.
    void Blit(std::shared_ptr<const TextureSource> source, RenderTexture& target,
              const Material* material = nullptr);
    // Blends material's program over rect of target (pixels, origin lower-left): a brush dab.
    void DrawMaterial(const Material& material, RenderTexture& target, const Rect& rect);

    // A target of that size from the pool, or a new one (null when the size is refused).
    // Its content is whatever was drawn last.
    std::shared_ptr<RenderTexture> GetTemporary(int width, int height);
    // Gives a target back to the pool; stops it being the active target.
    void ReleaseTemporary(const std::shared_ptr<RenderTexture>& target);

    // Renders every enabled screen camera in depth order and presents. Called each frame.
    void RenderFrame();

  private:
    Engine& engine_;
    RenderBackend* backend_ = nullptr;
    TextRasterizer* rasterizer_ = nullptr;
    std::shared_ptr<RenderTexture> active_;
    std::vector<std::shared_ptr<RenderTexture>> pool_;
    Connection renderStage_;
};

}  // namespace engine
