#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Result.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/TextureSource.h"
#include "engine/storage/Image.h"

namespace engine {

// A texture whose RGBA pixels live on the CPU. Pixel coordinates have their origin at the
// lower-left corner (y up), like the screen. Changes reach the GPU copy on Apply, which
// records what changed so the backend uploads only that.
class Texture final : public TextureSource {
  public:
    static constexpr int kMaxSide = 16384;

    // A transparent texture; an error for sizes outside 1..kMaxSide.
    static Result<std::shared_ptr<Texture>> Create(int width, int height);
    static std::shared_ptr<Texture> FromImage(Image image);
    // Decodes PNG or JPEG bytes by content.
    static Result<std::shared_ptr<Texture>> Decode(std::span<const std::uint8_t> bytes);

    int width() const override { return image_.width; }
    int height() const override { return image_.height; }

    // Reads outside the texture clamp to the nearest edge pixel; writes outside are ignored.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    // Pixels of a block, rows bottom-up (element y * w + x). A block that does not fit is a
    // programming error: logged, nothing read or written.
    std::vector<Color32> GetPixels(int x, int y, int w, int h) const;
    std::vector<Color32> GetPixels() const { return GetPixels(0, 0, width(), height()); }
    void SetPixels(int x, int y, int w, int h, std::span<const Color32> pixels);
    void SetPixels(std::span<const Color32> pixels) { SetPixels(0, 0, width(), height(), pixels); }
    // Lets write fill the w × h block at (x, y) in place, then marks it changed: write gets the
    // block's top row and the bytes from one row to the next, rows top-down in RGBA as image()
    // keeps them (a read-back lands there without a copy). A block that does not fit is a
    // programming error: logged, write not called.
    using BlockWriter = std::function<void(std::uint8_t* topRow, std::size_t rowBytes)>;
    void WriteBlock(int x, int y, int w, int h, const BlockWriter& write);
    void Fill(Color32 c);
    // New size; content is cleared. An error outside 1..kMaxSide.
    Status Resize(int width, int height);

    // Marks the pixels changed since the last Apply for upload. A new texture is pending
    // whole from the start.
    void Apply();
    // What Apply marked and the backend has not uploaded yet (pixels, origin lower-left).
    std::optional<Rect> PendingUpload() const { return pending_; }
    void MarkUploaded() { pending_.reset(); }
    // Bumps on every Apply; backends compare it to their copy's.
    std::uint64_t version() const { return version_; }

    // The pixels as an image, rows top-down.
    const Image& image() const { return image_; }
    Result<std::vector<std::uint8_t>> EncodeToPNG() const;

  private:
    explicit Texture(Image image);
    bool BlockInside(int x, int y, int w, int h) const;
    void Touch(int x, int y, int w, int h);

    Image image_;
    std::optional<Rect> dirty_;
    std::optional<Rect> pending_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
