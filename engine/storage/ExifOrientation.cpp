/*
 * Finds the orientation number in JPEG bytes and rearranges a decoded picture's pixels to match
 * one. The search walks the JPEG segments up to the image data, then the entries of the first
 * directory in the EXIF segment's TIFF block; a search that fails yields 1. The turning step walks
 * the output and lets a linear map, chosen by orientation, name the source pixel. The two entry
 * points share no state, so the caller carries the number between them.
 */
#include "engine/storage/ExifOrientation.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {
namespace {

constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;
// The length is spelled out because the string would otherwise end at the first zero byte.
constexpr std::string_view kExifHeader{"Exif\0\0", 6};

// Bounds-checked reads from the TIFF block inside the EXIF segment.
class TiffReader {
  public:
    explicit TiffReader(std::span<const std::uint8_t> data) : data_(data) {}

    // Must run before the other reads are relied on, as it sets the byte order they use.
    bool ReadByteOrder() {
        if (data_.size() < 8) {
            return false;
        }
        bigEndian_ = data_[0] == 'M' && data_[1] == 'M';
        const bool littleEndian = data_[0] == 'I' && data_[1] == 'I';
        return (bigEndian_ || littleEndian) && U16(2) == 42;
    }
    std::optional<std::uint16_t> U16(std::size_t at) const {
        if (at + 2 > data_.size()) {
            return std::nullopt;
        }
        const unsigned a = data_[at], b = data_[at + 1];
        return static_cast<std::uint16_t>(bigEndian_ ? (a << 8) | b : (b << 8) | a);
    }
    std::optional<std::uint32_t> U32(std::size_t at) const {
        // The high half comes first in big-endian data and second in little-endian: bytes 08 00 00
        // 00 read little-endian give high 0 and low 8, so 8.
        auto high = U16(bigEndian_ ? at : at + 2);
        auto low = U16(bigEndian_ ? at + 2 : at);
        if (!high || !low) {
            return std::nullopt;
        }
        return (static_cast<std::uint32_t>(*high) << 16) | *low;
    }

  private:
    std::span<const std::uint8_t> data_;
    bool bigEndian_ = false;
};

int OrientationInTiff(std::span<const std::uint8_t> tiff) {
    TiffReader reader(tiff);
    if (!reader.ReadByteOrder()) {
        return 1;
    }
    const std::size_t directory = reader.U32(4).value_or(0);
    const int entries = reader.U16(directory).value_or(0);
    for (int i = 0; i < entries; ++i) {
        // A 2-byte count precedes the 12-byte entries, so with the directory at 8, entry 1 starts
        // at 22.
        const std::size_t entry = directory + 2 + static_cast<std::size_t>(i) * 12;
        // A read past the end gives an empty optional, which equals neither constant.
        if (reader.U16(entry) == kOrientationTag && reader.U16(entry + 2) == kShortType) {
            // A single short is stored in the entry itself, at the start of its value field in
            // either byte order.
            const int value = reader.U16(entry + 8).value_or(1);
            return value >= 1 && value <= 8 ? value : 1;
        }
    }
    return 1;
}

// These markers have no length field, so the walk steps over just their two bytes.
bool IsStandaloneMarker(std::uint8_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// Where an output pixel (x, y) takes its source pixel: source = (ax·x + bx·y + cx, ay·x + by·y +
// cy).
struct PixelMap {
    int ax, bx, cx, ay, by, cy;
};

// w and h are the stored size. Orientation 6 on a 4x3 picture makes output (0, 0) read source (0,
// 2), the first pixel of the last row.
PixelMap MapFor(int orientation, int w, int h) {
    switch (orientation) {
        case 2:
            return {-1, 0, w - 1, 0, 1, 0};
        case 3:
            return {-1, 0, w - 1, 0, -1, h - 1};
        case 4:
            return {1, 0, 0, 0, -1, h - 1};
        case 5:
            return {0, 1, 0, 1, 0, 0};
        case 6:
            return {0, 1, 0, -1, 0, h - 1};
        case 7:
            return {0, -1, w - 1, -1, 0, h - 1};
        case 8:
            return {0, -1, w - 1, 1, 0, 0};
        default:
            return {1, 0, 0, 0, 1, 0};
    }
}

}  // namespace

int ReadExifOrientation(std::span<const std::uint8_t> jpeg) {
    if (jpeg.size() < 4 || jpeg[0] != 0xFF || jpeg[1] != 0xD8) {
        return 1;
    }
    std::size_t at = 2;
    while (at + 1 < jpeg.size()) {
        if (jpeg[at] != 0xFF) {
            return 1;
        }
        const std::uint8_t marker = jpeg[at + 1];
        if (marker == 0xFF) {
            ++at;  // fill byte
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) {
            return 1;  // EXIF comes before the image data
        }
        if (IsStandaloneMarker(marker)) {
            at += 2;
            continue;
        }
        if (at + 4 > jpeg.size()) {
            return 1;
        }
        // The length is big-endian and counts its own two bytes, so the payload is length - 2
        // bytes and the next marker follows at + 2 + length.
        const std::size_t length = (static_cast<std::size_t>(jpeg[at + 2]) << 8) | jpeg[at + 3];
        if (length < 2 || at + 2 + length > jpeg.size()) {
            return 1;
        }
        const auto segment = jpeg.subspan(at + 4, length - 2);
        // APP1 can also hold other data, such as XMP, so a segment without the header is passed
        // over.
        if (marker == 0xE1 && segment.size() >= kExifHeader.size() &&
            std::equal(kExifHeader.begin(), kExifHeader.end(), segment.begin())) {
            return OrientationInTiff(segment.subspan(kExifHeader.size()));
        }
        at += 2 + length;
    }
    return 1;
}

Image ApplyExifOrientation(Image image, int orientation) {
    if (orientation < 2 || orientation > 8 || image.Empty()) {
        return image;
    }
    // Orientations 5 to 8 exchange rows and columns: 4x3 becomes 3x4.
    const bool swapsAxes = orientation >= 5;
    Image out = Image::Blank(swapsAxes ? image.height : image.width,
                             swapsAxes ? image.width : image.height);
    const PixelMap map = MapFor(orientation, image.width, image.height);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            const std::uint8_t* source =
                image.Pixel(map.ax * x + map.bx * y + map.cx, map.ay * x + map.by * y + map.cy);
            std::copy_n(source, 4, out.Pixel(x, y));
        }
    }
    return out;
}

}  // namespace engine
