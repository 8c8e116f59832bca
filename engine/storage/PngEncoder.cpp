/*
 * Writes an RGBA image as a PNG file in memory. The rows are filtered into one buffer, compressed
 * in a single libdeflate call, and the result is cut into IDAT chunks behind the signature and
 * header. A thumbnail goes in before the image data, which matters because FindPngThumbnail stops
 * looking at the first IDAT.
 */
#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "engine/storage/PngCodec.h"

namespace engine {
namespace {

// libdeflate at level 1 with the Sub filter: about twice as fast as zlib level 1 and files
// within a few per cent of its size (bench/ImageCodecBench.cpp measures both).
constexpr int kCompressionLevel = 1;
constexpr std::uint8_t kSubFilter = 1;
constexpr std::size_t kMaxIdatBytes = 8 * 1024 * 1024;
constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

struct CompressorDeleter {
    void operator()(libdeflate_compressor* compressor) const {
        libdeflate_free_compressor(compressor);
    }
};

// PNG stores its integers with the highest byte first: 300 becomes 00 00 01 2C.
void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void AppendChunk(std::vector<std::uint8_t>& out, std::string_view type,
                 std::span<const std::uint8_t> data) {
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length is written, because a chunk's CRC covers its type and data but not
    // its length.
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const std::uint32_t crc = libdeflate_crc32(0, out.data() + typeStart, out.size() - typeStart);
    AppendBigEndian(out, crc);
}

std::vector<std::uint8_t> HeaderChunkData(const Image& image) {
    std::vector<std::uint8_t> header;
    AppendBigEndian(header, static_cast<std::uint32_t>(image.width));
    AppendBigEndian(header, static_cast<std::uint32_t>(image.height));
    const std::uint8_t bitDepth = 8, colourTypeRgba = 6, deflate = 0, adaptive = 0, noInterlace = 0;
    header.insert(header.end(), {bitDepth, colourTypeRgba, deflate, adaptive, noInterlace});
    return header;
}

// Each row becomes a filter byte followed by the difference of every byte to the byte of the
// pixel on its left.
std::vector<std::uint8_t> SubFilteredRows(const Image& image) {
    const std::size_t rowBytes = image.RowBytes();
    std::vector<std::uint8_t> filtered((rowBytes + 1) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = image.Pixel(0, y);
        std::uint8_t* out = filtered.data() + static_cast<std::size_t>(y) * (rowBytes + 1);
        out[0] = kSubFilter;
        // The first pixel has no left neighbour, which the filter counts as zero, so its four
        // bytes go in unchanged.
        std::copy_n(row, std::min<std::size_t>(4, rowBytes), out + 1);
        for (std::size_t i = 4; i < rowBytes; ++i) {
            // The difference wraps modulo 256 and the decoder's addition wraps back: 3 after 250
            // is stored as 9, and 250 + 9 gives 3 again. It is taken from the original row, not
            // from bytes already filtered.
            out[i + 1] = static_cast<std::uint8_t>(row[i] - row[i - 4]);
        }
    }
    return filtered;
}

}  // namespace

Result<std::vector<std::uint8_t>> EncodePngFast(const Image& image,
                                                std::span<const std::uint8_t> thumbnail) {
    // SubFilteredRows reads every row without bounds checks, so the buffer must match the
    // dimensions before it runs.
    if (image.Empty() || image.pixels.size() != image.RowBytes() * image.height) {
        return Error{"PNG encode: the image is empty or its pixel buffer has the wrong size"};
    }
    const std::vector<std::uint8_t> filtered = SubFilteredRows(image);
    std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(
        libdeflate_alloc_compressor(kCompressionLevel));
    if (!compressor) {
        return Error{"PNG encode: out of memory for the compressor"};
    }
    // Sized for the worst case, so the vector is usually longer than the compressed data; only its
    // first streamSize bytes may go into the file.
    std::vector<std::uint8_t> stream(
        libdeflate_zlib_compress_bound(compressor.get(), filtered.size()));
    const std::size_t streamSize = libdeflate_zlib_compress(
        compressor.get(), filtered.data(), filtered.size(), stream.data(), stream.size());
    if (streamSize == 0) {
        return Error{"PNG encode: compression failed"};
    }

    std::vector<std::uint8_t> png(kSignature.begin(), kSignature.end());
    // A chunk costs 12 bytes beyond its data. The signature (8), the header chunk (25) and the
    // overhead of the thumbnail, first IDAT and IEND (12 each) make 69, which fits in the 76; the
    // division covers further IDAT chunks.
    png.reserve(streamSize + streamSize / kMaxIdatBytes * 12 + thumbnail.size() + 76);
    AppendChunk(png, "IHDR", HeaderChunkData(image));
    if (!thumbnail.empty())
        AppendChunk(png, kThumbnailChunk, thumbnail);
    // A 20 MiB stream becomes chunks of 8, 8 and 4 MiB. Decoders join the data of consecutive IDAT
    // chunks, so the cuts may fall anywhere in the stream.
    for (std::size_t at = 0; at < streamSize; at += kMaxIdatBytes) {
        const std::size_t length = std::min(kMaxIdatBytes, streamSize - at);
        AppendChunk(png, "IDAT", std::span(stream).subspan(at, length));
    }
    AppendChunk(png, "IEND", {});
    return png;
}

}  // namespace engine
