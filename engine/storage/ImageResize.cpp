/*
 * Shrinks pictures by averaging rectangular blocks of source pixels in integer arithmetic.
 * RowShrinker fixes the column edges once, adds each incoming row to per-column sums, and writes
 * an output row when the last source row of its block arrives. ShrinkToFit feeds a whole image
 * through the same path. Rows must come top-down, and the result is complete only after the last
 * one.
 */
#include "engine/storage/ImageResize.h"

#include <algorithm>

namespace engine {
namespace {

// Multiplies in 64 bits before dividing, so the longest side lands exactly on the limit: 4000 ×
// 3000 limited to 1000 gives 1000 × 750. A thin side that would round down to 0 is raised to 1.
int Scaled(int side, int longest, int maxLongestSide) {
    const auto scaled = static_cast<std::int64_t>(side) * maxLongestSide / longest;
    return std::max<int>(1, static_cast<int>(scaled));
}

// Where block i of `count` blocks over `side` source pixels starts. The output is never
// larger than the source, so the blocks tile the source exactly, each at least one pixel.
int BlockStart(int i, int side, int count) {
    // Ten source pixels in 4 blocks give the edges 0, 2, 5, 7 and 10, so block sizes differ by at
    // most one.
    return static_cast<int>(static_cast<std::int64_t>(i) * side / count);
}

}  // namespace

RowShrinker::RowShrinker(int sourceWidth, int sourceHeight, int maxLongestSide)
    : sourceHeight_(sourceHeight) {
    const int longest = std::max(sourceWidth, sourceHeight);
    // Without shrinking, every block is a single pixel and rows pass through unchanged.
    const bool shrink = maxLongestSide > 0 && longest > maxLongestSide;
    out_ = Image::Blank(shrink ? Scaled(sourceWidth, longest, maxLongestSide) : sourceWidth,
                        shrink ? Scaled(sourceHeight, longest, maxLongestSide) : sourceHeight);
    for (int x = 0; x <= out_.width; ++x) {
        columnStarts_.push_back(BlockStart(x, sourceWidth, out_.width));
    }
    sums_.assign(static_cast<std::size_t>(out_.width) * 4, 0);
}

void RowShrinker::AddRow(const std::uint8_t* rgba) {
    if (!WantsRows()) {
        return;
    }
    for (int x = 0; x < out_.width; ++x) {
        std::uint64_t* sum = sums_.data() + static_cast<std::size_t>(x) * 4;
        const std::uint8_t* p = rgba + static_cast<std::size_t>(columnStarts_[x]) * 4;
        for (int sx = columnStarts_[x]; sx < columnStarts_[x + 1]; ++sx, p += 4) {
            for (int c = 0; c < 4; ++c) {
                sum[c] += p[c];
            }
        }
    }
    ++sourceRow_;
    // sourceRow_ now counts the rows added, so it equals the exclusive end of the current block
    // when that block is full.
    if (sourceRow_ == BlockStart(outRow_ + 1, sourceHeight_, out_.height)) {
        FinishRow();
    }
}

void RowShrinker::FinishRow() {
    const auto rows =
        static_cast<std::uint64_t>(BlockStart(outRow_ + 1, sourceHeight_, out_.height) -
                                   BlockStart(outRow_, sourceHeight_, out_.height));
    std::uint8_t* o = out_.Pixel(0, outRow_);
    for (int x = 0; x < out_.width; ++x) {
        // Half the count is added before dividing, to round to nearest: a sum of 10 over 4 pixels
        // gives 3, not 2.
        const auto count =
            rows * static_cast<std::uint64_t>(columnStarts_[x + 1] - columnStarts_[x]);
        std::uint64_t* sum = sums_.data() + static_cast<std::size_t>(x) * 4;
        for (int c = 0; c < 4; ++c, ++o) {
            *o = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
            // The next block starts adding at once, so its sums must begin at zero.
            sum[c] = 0;
        }
    }
    ++outRow_;
}

Image ShrinkToFit(Image image, int maxLongestSide) {
    const int longest = std::max(image.width, image.height);
    // A zero width beside a large height would otherwise make blocks of no pixels, and FinishRow
    // would divide by zero.
    if (maxLongestSide <= 0 || longest <= maxLongestSide || image.Empty()) {
        return image;
    }
    RowShrinker shrinker(image.width, image.height, maxLongestSide);
    for (int y = 0; y < image.height; ++y) {
        shrinker.AddRow(image.Pixel(0, y));
    }
    return shrinker.Take();
}

}  // namespace engine
