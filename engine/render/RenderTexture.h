#pragma once

#include <memory>
#include <vector>

#include "engine/core/Result.h"
#include "engine/render/TextureSource.h"

namespace engine {

// An off-screen target the backend renders into. Its pixels live in the backend; read them
// with RenderBackend::ReadPixels. Temporary targets come from a pool and go back to it.
class RenderTexture final : public TextureSource {
  public:
    static Result<std::shared_ptr<RenderTexture>> Create(int width, int height);
    ~RenderTexture() override;

    int width() const override { return width_; }
    int height() const override { return height_; }

    // A target from the pool of the current engine's render pipeline.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& target);

  private:
    RenderTexture(int width, int height) : width_(width), height_(height) {}
    int width_;
    int height_;
};

}  // namespace engine
