/*
 * Compresses an RGBA image to JPEG in memory through libjpeg. EncodeJpegBaseline checks its
 * arguments, runs the compression, then copies the finished bytes into a vector before the owning
 * object frees libjpeg's buffer.
 */
#include <cstdlib>
#include <memory>

#include "engine/storage/JpegCodec.h"
#include "engine/storage/JpegErrorManager.h"

namespace engine {
namespace {

// Owns one libjpeg compression into a buffer that libjpeg grows with malloc.
class JpegCompression {
  public:
    JpegCompression() { errors_.Attach(*reinterpret_cast<jpeg_common_struct*>(&info_)); }
    // Also valid when Compress stopped early or never ran: libjpeg skips a zeroed struct's missing
    // memory manager, and free accepts null.
    ~JpegCompression() {
        jpeg_destroy_compress(&info_);
        std::free(buffer_);
    }
    JpegCompression(const JpegCompression&) = delete;
    JpegCompression& operator=(const JpegCompression&) = delete;

    bool Compress(const Image& image, int quality);
    std::vector<std::uint8_t> Bytes() const { return {buffer_, buffer_ + size_}; }
    std::string ErrorMessage() const { return "JPEG encode: " + errors_.Message(); }

  private:
    jpeg_compress_struct info_{};
    JpegErrorManager errors_;
    unsigned char* buffer_ = nullptr;
    unsigned long size_ = 0;
};

bool JpegCompression::Compress(const Image& image, int quality) {
    // A libjpeg error jumps back here and returns false. The jump runs no destructors, so this
    // function keeps no locals that need one, and setjmp must precede the first libjpeg call.
    if (setjmp(errors_.jump)) {
        return false;
    }
    jpeg_create_compress(&info_);
    jpeg_mem_dest(&info_, &buffer_, &size_);
    info_.image_width = static_cast<JDIMENSION>(image.width);
    info_.image_height = static_cast<JDIMENSION>(image.height);
    info_.input_components = 4;
    info_.in_color_space = JCS_EXT_RGBA;
    // The defaults depend on in_color_space, so that is set first; they also reset the
    // quantization tables, so the quality has to follow. TRUE there keeps table entries within
    // baseline's 8 bits.
    jpeg_set_defaults(&info_);
    jpeg_set_quality(&info_, quality, TRUE);
    jpeg_start_compress(&info_, TRUE);
    // jpeg_write_scanlines advances next_scanline, which ends the loop.
    while (info_.next_scanline < info_.image_height) {
        // libjpeg's row type is not const, but compression only reads it.
        JSAMPROW row =
            const_cast<std::uint8_t*>(image.Pixel(0, static_cast<int>(info_.next_scanline)));
        jpeg_write_scanlines(&info_, &row, 1);
    }
    jpeg_finish_compress(&info_);
    return true;
}

}  // namespace

Result<std::vector<std::uint8_t>> EncodeJpegBaseline(const Image& image, int quality) {
    // Compress reads rows without bounds checks, so the buffer must match exactly: a 2 × 3 image
    // needs 24 bytes.
    if (image.Empty() || image.pixels.size() != image.RowBytes() * image.height) {
        return Error{"JPEG encode: the image is empty or its pixel buffer has the wrong size"};
    }
    if (quality < 1 || quality > 100) {
        return Error{"JPEG encode: quality must be 1 to 100"};
    }
    JpegCompression jpeg;
    if (!jpeg.Compress(image, quality)) {
        return Error{jpeg.ErrorMessage()};
    }
    return jpeg.Bytes();
}

}  // namespace engine
