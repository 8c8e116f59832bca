#pragma once

#include <cstdint>
#include <span>

#include "engine/storage/Image.h"

namespace engine {

// The EXIF orientation (1–8) in a JPEG's APP1 segment; 1 (upright) when there is none or it
// cannot be read.
int ReadExifOrientation(std::span<const std::uint8_t> jpeg);

// Turns a picture stored with an EXIF orientation upright: 2 mirrors, 3 turns half round,
// 4 flips, 5 transposes, 6 turns clockwise, 7 transverses, 8 turns anticlockwise. Other values
// leave it as it is.
Image ApplyExifOrientation(Image image, int orientation);

}  // namespace engine
