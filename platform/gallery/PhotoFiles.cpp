/*
 * Turns photo files into upright images of limited size, and images into JPEG files. Failures come
 * back as error results for the caller to report. A save takes two steps: SavedImagePath checks
 * the request and builds the path without touching the disk, then WriteJpegAtomically encodes and
 * writes.
 */
#include "platform/gallery/PhotoFiles.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/storage/Files.h"
#include "engine/storage/ImageCodec.h"
#include "engine/storage/ImageResize.h"

namespace platform {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Passing both ends makes different lengths unequal. The casts are needed because std::tolower
    // is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

bool IsPlainFileName(std::string_view name) {
    // Both separators are refused on each platform, and a NUL because system calls would end the
    // path there.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

// Camera photos are a few megabytes; a file far beyond that (a video dropped on the window)
// is refused before it is read into memory.
constexpr std::uintmax_t kMaxPhotoFileBytes = 256u * 1024 * 1024;

}  // namespace

engine::Result<engine::Image> LoadPhoto(const std::filesystem::path& path, int maxLongestSide) {
    auto bytes = engine::Files::ReadBytes(path, kMaxPhotoFileBytes);
    if (!bytes)
        return engine::Error{bytes.ErrorMessage()};
    engine::DecodeOptions options;
    options.maxLongestSide = maxLongestSide;
    options.applyExifOrientation = true;
    auto image = engine::DecodeImage(*bytes, {}, options);
    if (!image)
        return engine::Error{path.string() + ": " + image.ErrorMessage()};
    return image;
}

engine::Result<engine::Image> LoadThumbnail(const std::filesystem::path& path, int side) {
    // For a side of 320 the decode limit is 640: a 4000 by 3000 JPEG may decode to 500 by 375,
    // which is then shrunk to 320 by 240.
    auto image = LoadPhoto(path, 2 * side);
    if (!image)
        return image;
    return engine::ShrinkToFit(std::move(image).Value(), side);
}

engine::Result<std::filesystem::path> SavedImagePath(const std::filesystem::path& folder,
                                                     std::string_view fileName,
                                                     std::string_view type) {
    if (!IsPlainFileName(fileName))
        return engine::Error{"not a plain file name: \"" + std::string(fileName) + "\""};
    if (!EqualsIgnoringCase(type, "jpg") && !EqualsIgnoringCase(type, "jpeg"))
        return engine::Error{"cannot save images of type \"" + std::string(type) + "\""};
    // The extension is added whatever the type's spelling: "cat" with "JPEG" gives "cat.jpg", and
    // "cat.png" gives "cat.png.jpg".
    return folder / (std::string(fileName) + ".jpg");
}

engine::Status WriteJpegAtomically(const engine::Image& image, const std::filesystem::path& path,
                                   int quality) {
    // Encoding comes first, so a failure here creates no folder and leaves an existing file alone.
    auto jpeg = engine::EncodeJpeg(image, quality);
    if (!jpeg)
        return engine::Error{jpeg.ErrorMessage()};
    if (engine::Status made = engine::Files::CreateFolders(path.parent_path()); !made)
        return made;
    return engine::Files::WriteAtomically(path, *jpeg);
}

}  // namespace platform
