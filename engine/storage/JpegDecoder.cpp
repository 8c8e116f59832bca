#include <algorithm>

#include "engine/storage/JpegCodec.h"
#include "engine/storage/JpegErrorManager.h"

namespace engine {
namespace {

// Real progressive files have about ten scans, and every scan walks the whole picture, so a
// file of many tiny scans is a CPU bomb (a thousand took half a minute). TurboJPEG's own
// scan limit works the same way, through the progress monitor.
constexpr int kMaxScans = 100;

// Owns one libjpeg decompression. The steps that call into libjpeg catch its errors with setjmp
// and so keep no locals that need destructors; memory is taken between the steps.
class JpegDecompression {
  public:
    explicit JpegDecompression(std::span<const std::uint8_t> bytes) : bytes_(bytes) {
        errors_.Attach(*reinterpret_cast<jpeg_common_struct*>(&info_));
        progress_.progress_monitor = LimitScans;
    }
    ~JpegDecompression() { jpeg_destroy_decompress(&info_); }
    JpegDecompression(const JpegDecompression&) = delete;
    JpegDecompression& operator=(const JpegDecompression&) = delete;

    bool ReadHeader();
    bool ChooseOutput(int maxLongestSide);
    bool ReadPixels(std::uint8_t* rgba);

    int SourceWidth() const { return static_cast<int>(info_.image_width); }
    int SourceHeight() const { return static_cast<int>(info_.image_height); }
    int OutputWidth() const { return static_cast<int>(info_.output_width); }
    int OutputHeight() const { return static_cast<int>(info_.output_height); }
    bool IsCmyk() const { return info_.out_color_space == JCS_CMYK; }
    bool InvertedCmyk() const { return info_.saw_Adobe_marker != 0; }
    bool Truncated() const { return errors_.truncated; }
    std::string ErrorMessage() const { return "JPEG: " + errors_.Message(); }

  private:
    static void LimitScans(j_common_ptr common);
    static unsigned ScaleNumerator(int longestSide, int maxLongestSide);

    std::span<const std::uint8_t> bytes_;
    jpeg_decompress_struct info_{};
    JpegErrorManager errors_;
    jpeg_progress_mgr progress_{};
};

void JpegDecompression::LimitScans(j_common_ptr common) {
    auto* info = reinterpret_cast<j_decompress_ptr>(common);
    if (info->input_scan_number > kMaxScans) {
        reinterpret_cast<JpegErrorManager*>(common->err)->Fail("too many progressive scans");
    }
}

unsigned JpegDecompression::ScaleNumerator(int longestSide, int maxLongestSide) {
    unsigned numerator = 8;
    while (numerator > 1 &&
           (static_cast<long long>(longestSide) * numerator + 7) / 8 > maxLongestSide) {
        --numerator;
    }
    return numerator;
}

bool JpegDecompression::ReadHeader() {
    if (setjmp(errors_.jump)) {
        return false;
    }
    jpeg_create_decompress(&info_);
    info_.progress = &progress_;
    jpeg_mem_src(&info_, bytes_.data(), static_cast<unsigned long>(bytes_.size()));
    jpeg_read_header(&info_, TRUE);
    return true;
}

bool JpegDecompression::ChooseOutput(int maxLongestSide) {
    if (setjmp(errors_.jump)) {
        return false;
    }
    const bool cmyk = info_.jpeg_color_space == JCS_CMYK || info_.jpeg_color_space == JCS_YCCK;
    info_.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    if (maxLongestSide > 0) {
        const int longest = std::max(SourceWidth(), SourceHeight());
        info_.scale_num = ScaleNumerator(longest, maxLongestSide);
        info_.scale_denom = 8;
    }
    jpeg_calc_output_dimensions(&info_);
    return true;
}

bool JpegDecompression::ReadPixels(std::uint8_t* rgba) {
    if (setjmp(errors_.jump)) {
        return false;
    }
    jpeg_start_decompress(&info_);
    const std::size_t rowBytes = static_cast<std::size_t>(info_.output_width) * 4;
    // Once the data has run out the rest would only be grey padding: stop there.
    while (info_.output_scanline < info_.output_height && !errors_.truncated) {
        JSAMPROW row = rgba + static_cast<std::size_t>(info_.output_scanline) * rowBytes;
        if (jpeg_read_scanlines(&info_, &row, 1) != 1) {
            errors_.truncated = true;  // a suspending source is out of data
        }
    }
    if (errors_.truncated) {
        return true;
    }
    jpeg_finish_decompress(&info_);
    return true;
}

// libjpeg hands CMYK over as stored; Adobe's files store the inks inverted.
void CmykToRgba(Image& image, bool inverted) {
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        std::uint8_t* p = image.pixels.data() + i;
        const int k = inverted ? p[3] : 255 - p[3];
        for (int c = 0; c < 3; ++c) {
            const int ink = inverted ? p[c] : 255 - p[c];
            p[c] = static_cast<std::uint8_t>(ink * k / 255);
        }
        p[3] = 255;
    }
}

}  // namespace

Result<Image> DecodeJpeg(std::span<const std::uint8_t> bytes, const DecodeLimits& limits,
                         int maxLongestSide) {
    JpegDecompression jpeg(bytes);
    if (!jpeg.ReadHeader()) {
        return Error{jpeg.ErrorMessage()};
    }
    // The DCT scaling shrinks a large camera photo on the way, so the decode limits apply to
    // what comes out; the source has a cap of its own.
    if (Status fits = CheckSourceLimits(jpeg.SourceWidth(), jpeg.SourceHeight(), limits); !fits) {
        return Error{fits.ErrorMessage()};
    }
    if (!jpeg.ChooseOutput(maxLongestSide)) {
        return Error{jpeg.ErrorMessage()};
    }
    if (Status fits = CheckDecodeLimits(jpeg.OutputWidth(), jpeg.OutputHeight(), limits); !fits) {
        return Error{fits.ErrorMessage()};
    }
    Image image = Image::Blank(jpeg.OutputWidth(), jpeg.OutputHeight());
    if (!jpeg.ReadPixels(image.pixels.data())) {
        return Error{jpeg.ErrorMessage()};
    }
    if (jpeg.Truncated()) {
        return Error{"JPEG: the data ends before the image does"};
    }
    if (jpeg.IsCmyk()) {
        CmykToRgba(image, jpeg.InvertedCmyk());
    }
    return image;
}

}  // namespace engine
