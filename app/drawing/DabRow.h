#pragma once

#include <span>

#include "engine/math/Color.h"

namespace app::draw_pad {

// Blends one row of a dab in place: pixel j moves from the brush colour (factor 0) to its
// present colour (factor 1) by factors[j], all four channels alike, and its bytes go to
// out[j] in the same pass. out and factors hold at least as many elements as pixels.
void BlendDabRow(std::span<engine::Color> pixels, const float* factors, const engine::Color& brush,
                 engine::Color32* out);

}  // namespace app::draw_pad
