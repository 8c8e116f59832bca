#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace testing_support {

// A render backend for tests: keeps every draw list it is given, counts presents and
// releases, and paints axis-aligned quads into per-target pixel buffers so that ReadPixels
// returns something real. Rotated quads are drawn by their bounding box only.
class RecordingBackend final : public engine::RenderBackend {
  public:
    struct DrawCall {
        engine::DrawList list;
        std::uint64_t targetId = 0;  // 0: the screen
    };

    void Draw(const engine::DrawList& list, engine::RenderTexture* target) override;
    engine::Status ReadPixels(engine::RenderTexture* source, const engine::Rect& rect,
                              engine::Texture& dest, int destX, int destY) override;
    void Present() override { ++presents; }
    void Release(std::uint64_t textureId) override;

    // A pixel of a target (0: the screen), origin lower-left; transparent when never drawn.
    engine::Color32 PixelAt(std::uint64_t targetId, int x, int y) const;

    std::vector<DrawCall> draws;
    std::vector<std::uint64_t> released;
    int presents = 0;

  private:
    struct Buffer {
        int width = 0;
        int height = 0;
        std::vector<engine::Color32> pixels;  // rows bottom-up
        engine::Color32& At(int x, int y) {
            return pixels[static_cast<std::size_t>(y) * width + x];
        }
    };

    Buffer& BufferFor(std::uint64_t id, int width, int height);
    engine::Color Sample(const engine::DrawQuad& quad, float u, float v) const;
    void Paint(Buffer& buffer, const engine::DrawQuad& quad);

    std::map<std::uint64_t, Buffer> buffers_;
};

}  // namespace testing_support
