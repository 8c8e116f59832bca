/*
 * Keeps RGBA pixels in a CPU image whose rows run top-down while callers count y upwards, so pixel
 * access flips the row. Writes grow a dirty rectangle through Touch. Apply then merges it into the
 * pending rectangle and raises the version, the two things a backend looks at. A pixel write alone
 * changes neither of them.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/ImageCodec.h"

namespace engine {

namespace {

bool SizeAllowed(int width, int height) {
    return width >= 1 && height >= 1 && width <= Texture::kMaxSide && height <= Texture::kMaxSide;
}

Error SizeError(int width, int height) {
    return Error{"Texture size " + std::to_string(width) + "x" + std::to_string(height) +
                 " is outside 1.." + std::to_string(Texture::kMaxSide)};
}

// The smallest rectangle holding both, so the gap between two edits counts as changed too: 1x1
// blocks at (0, 0) and (9, 9) unite to 10x10.
Rect Union(const Rect& a, const Rect& b) {
    return Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                        {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}

}  // namespace

// A new texture has no GPU copy yet, so all of it waits for upload.
Texture::Texture(Image image)
    : image_(std::move(image)),
      pending_(Rect{0, 0, static_cast<float>(image_.width), static_cast<float>(image_.height)}),
      version_(1) {}

Result<std::shared_ptr<Texture>> Texture::Create(int width, int height) {
    if (!SizeAllowed(width, height))
        return SizeError(width, height);
    return std::shared_ptr<Texture>(new Texture(Image::Blank(width, height)));
}

std::shared_ptr<Texture> Texture::FromImage(Image image) {
    return std::shared_ptr<Texture>(new Texture(std::move(image)));
}

Result<std::shared_ptr<Texture>> Texture::Decode(std::span<const std::uint8_t> bytes) {
    DecodeLimits limits;
    // The decoder gets the same side limit as Create, since FromImage does not check sizes itself.
    limits.maxSide = kMaxSide;
    auto image = DecodeImage(bytes, limits);
    if (!image)
        return Error{image.ErrorMessage()};
    return FromImage(std::move(image).Value());
}

Color32 Texture::GetPixel(int x, int y) const {
    // Clamping needs at least one pixel: at width 0 the upper bound would be -1, below the lower
    // one.
    if (image_.Empty())
        return {0, 0, 0, 0};
    // Reads outside the texture clamp to its edge, as sampling a clamped texture does.
    x = std::clamp(x, 0, width() - 1);
    y = std::clamp(y, 0, height() - 1);
    // Image row 0 is the top, so y = 0 in a texture 4 pixels high reads row 3.
    const std::uint8_t* p = image_.Pixel(x, height() - 1 - y);
    return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return;
    std::uint8_t* p = image_.Pixel(x, height() - 1 - y);
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
    Touch(x, y, 1, 1);
}

bool Texture::BlockInside(int x, int y, int w, int h) const {
    // Compared as differences: x + w may not fit in an int.
    return x >= 0 && y >= 0 && w >= 0 && h >= 0 && x <= width() && y <= height() &&
           w <= width() - x && h <= height() - y;
}

std::vector<Color32> Texture::GetPixels(int x, int y, int w, int h) const {
    if (!BlockInside(x, y, w, h)) {
        Log::Error("Texture::GetPixels: block outside the texture");
        return {};
    }
    std::vector<Color32> out;
    out.reserve(static_cast<std::size_t>(w) * h);
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col)
            out.push_back(GetPixel(col, row));
    }
    return out;
}

void Texture::SetPixels(int x, int y, int w, int h, std::span<const Color32> pixels) {
    if (!BlockInside(x, y, w, h) || pixels.size() != static_cast<std::size_t>(w) * h) {
        Log::Error("Texture::SetPixels: block outside the texture or wrong pixel count");
        return;
    }
    for (int row = 0; row < h; ++row) {
        // The span's rows run bottom-up and the image's top-down, so the start is found anew for
        // each row.
        std::uint8_t* p = image_.Pixel(x, height() - 1 - (y + row));
        for (int col = 0; col < w; ++col, p += 4) {
            const Color32& c = pixels[static_cast<std::size_t>(row) * w + col];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    Touch(x, y, w, h);
}

void Texture::WriteBlock(int x, int y, int w, int h, const BlockWriter& write) {
    if (!BlockInside(x, y, w, h)) {
        Log::Error("Texture::WriteBlock: block outside the texture");
        return;
    }
    // An empty block may begin at the far edge, where there is no pixel to point at.
    if (w == 0 || h == 0)
        return;
    // The block's top row is y + h - 1, which flips to image row height - (y + h): height 10, y 2
    // and h 3 give row 5.
    write(image_.Pixel(x, height() - (y + h)), image_.RowBytes());
    Touch(x, y, w, h);
}

void Texture::Fill(Color32 c) {
    for (std::size_t i = 0; i < image_.pixels.size(); i += 4) {
        image_.pixels[i] = c.r;
        image_.pixels[i + 1] = c.g;
        image_.pixels[i + 2] = c.b;
        image_.pixels[i + 3] = c.a;
    }
    Touch(0, 0, width(), height());
}

Status Texture::Resize(int width, int height) {
    // Checked before anything changes, so a refused size leaves the old pixels and upload state as
    // they were.
    if (!SizeAllowed(width, height))
        return SizeError(width, height);
    image_ = Image::Blank(width, height);
    // The old pending area may lie outside the new size; the whole texture is new anyway.
    pending_.reset();
    dirty_.reset();
    // The cleared image is only dirty here; PendingUpload stays empty until the next Apply.
    Touch(0, 0, width, height);
    return Status::Success();
}

void Texture::Apply() {
    // An area from an earlier Apply may still wait for upload, so the new one is joined to it
    // rather than replacing it.
    if (dirty_)
        pending_ = pending_ ? Union(*pending_, *dirty_) : *dirty_;
    dirty_.reset();
    ++version_;
}

Result<std::vector<std::uint8_t>> Texture::EncodeToPNG() const {
    return EncodePng(image_);
}

void Texture::Touch(int x, int y, int w, int h) {
    // An empty block would still stretch the union towards its corner, so it is dropped.
    if (w <= 0 || h <= 0)
        return;
    const Rect block{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                     static_cast<float>(h)};
    dirty_ = dirty_ ? Union(*dirty_, block) : block;
}

}  // namespace engine
