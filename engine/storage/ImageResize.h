#pragma once

#include "engine/storage/Image.h"

namespace engine {

// A copy shrunk by area averaging so that its longest side is at most maxLongestSide; the
// image itself when it already fits. Aspect ratio is kept; no side drops below one pixel.
Image ShrinkToFit(Image image, int maxLongestSide);

}  // namespace engine
