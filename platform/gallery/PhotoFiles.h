#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/storage/Image.h"

namespace platform {

// Reads a PNG or JPEG file (by content) and decodes it upright, with its longest side at
// most maxLongestSide. Safe to call off the main thread.
engine::Result<engine::Image> LoadPhoto(const std::filesystem::path& path, int maxLongestSide);

// A thumbnail of the photo, upright, with its longest side exactly side (or the photo's own
// size when that is smaller). The DCT reduction alone may undershoot by almost half, so the
// decode aims at twice the side and an area average takes it the rest of the way.
engine::Result<engine::Image> LoadThumbnail(const std::filesystem::path& path, int side);

// The file a saved image goes to: "<folder>/<fileName>.jpg". The name must be a plain file
// name (no folders, not "." or ".."); the type must be "jpg" or "jpeg", in any case.
engine::Result<std::filesystem::path> SavedImagePath(const std::filesystem::path& folder,
                                                     std::string_view fileName,
                                                     std::string_view type);

// Encodes the image as a JPEG and writes it to path so that no half-written file is ever
// seen there (temporary file, then rename); creates the folder when needed. Safe to call off
// the main thread.
engine::Status WriteJpegAtomically(const engine::Image& image, const std::filesystem::path& path,
                                   int quality);

}  // namespace platform
