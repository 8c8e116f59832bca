#pragma once

#include "engine/storage/Image.h"

namespace bench {

// Smooth shading, a few hard-edged shapes and sensor-like noise, so that the codecs and the
// renderer see the kind of detail a phone photo has (a flat gradient would compress
// unrealistically well). The same seed every time: runs compare.
engine::Image PhotoLike(int width, int height);

}  // namespace bench
