#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

// Where a block goes inside a larger area for an alignment: the fraction (0, 0.5 or 1) of
// the free space left of and below it. y is up, so "upper" is 1.
constexpr Vector2 AlignmentFraction(TextAlignment alignment) {
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

}  // namespace engine
