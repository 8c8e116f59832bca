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
    // Reads rect of the active target into dest at (destX, destY).
    Status ReadPixels(const Rect& rect, Texture& dest, int destX, int destY);
    // Draws material's program over the whole of target (source bound as "_MainTex" when given).
    void Blit(std::shared_ptr<const TextureSource> source, RenderTexture& target,
              const Material* material = nullptr);

    std::shared_ptr<RenderTexture> GetTemporary(int width, int height);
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
