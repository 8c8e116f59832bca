#pragma once

#include <cstdint>
#include <vector>

#include "engine/storage/Image.h"

namespace engine {

// A copy shrunk by area averaging so that its longest side is at most maxLongestSide; the
// image itself when it already fits. Aspect ratio is kept; no side drops below one pixel.
Image ShrinkToFit(Image image, int maxLongestSide);

// ShrinkToFit for a picture that arrives row by row, top-down, so that a decoder never holds
// the whole source: memory for one row of sums and the result.
class RowShrinker {
  public:
    RowShrinker(int sourceWidth, int sourceHeight, int maxLongestSide);

    // False once every source row has been added.
    bool WantsRows() const { return sourceRow_ < sourceHeight_; }
    // Adds the next source row of sourceWidth RGBA pixels.
    void AddRow(const std::uint8_t* rgba);
    // The result; call once every row is in.
    Image Take() { return std::move(out_); }

  private:
    void FinishRow();

    int sourceHeight_;
    Image out_;
    std::vector<int> columnStarts_;  // out_.width + 1 edges of the source column blocks
    std::vector<std::uint64_t> sums_;
    int sourceRow_ = 0;
    int outRow_ = 0;
};

}  // namespace engine
