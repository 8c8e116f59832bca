/*
 * Finds photos by the first bytes of each file and orders them by modification time. Both public
 * functions gather entries through PhotoEntries and sort them in NewestFirst; PickerPhotos merges
 * two folders before sorting. The disk is read again on each call, and the full list is returned
 * without a cap.
 */
#include "platform/gallery/PhotoListing.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

#include "engine/storage/Files.h"
#include "engine/storage/ImageCodec.h"

namespace platform {
namespace {

bool LooksLikePhoto(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    if (name.starts_with(".") || name.ends_with(".tmp"))
        return false;
    std::array<std::uint8_t, 8> head{};
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(head.data()), head.size());
    // A short file gives fewer than eight bytes, and one that cannot be opened gives none, so the
    // span covers just what was read.
    const auto got = static_cast<std::size_t>(file.gcount());
    return engine::SniffImageFormat(std::span(head.data(), got)) != engine::ImageFormat::Unknown;
}

std::vector<engine::Files::FileEntry> PhotoEntries(const std::filesystem::path& folder) {
    auto listed = engine::Files::ListFiles(folder);
    // An unreadable folder looks the same as an empty one to callers, so PickerPhotos falls back
    // to the samples in both cases.
    if (!listed)
        return {};
    std::vector<engine::Files::FileEntry> photos;
    for (auto& entry : *listed) {
        if (LooksLikePhoto(entry.path))
            photos.push_back(std::move(entry));
    }
    return photos;
}

std::vector<std::filesystem::path> NewestFirst(std::vector<engine::Files::FileEntry> entries) {
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        // The path breaks ties because std::sort does not keep the order of equal elements.
        if (a.modified != b.modified)
            return a.modified > b.modified;
        return a.path < b.path;
    });
    std::vector<std::filesystem::path> paths;
    paths.reserve(entries.size());
    for (auto& entry : entries)
        paths.push_back(std::move(entry.path));
    return paths;
}

}  // namespace

std::vector<std::filesystem::path> ListPhotosNewestFirst(const std::filesystem::path& folder) {
    return NewestFirst(PhotoEntries(folder));
}

std::vector<std::filesystem::path> PickerPhotos(const std::filesystem::path& galleryFolder,
                                                const std::filesystem::path& sampleFolder) {
    std::vector<engine::Files::FileEntry> entries = PhotoEntries(galleryFolder);
    // Merging before the sort interleaves the folders: gallery times 10 and 30 with a saved 20
    // give 30, 20, 10. A single saved photo is enough to keep the samples out.
    std::vector<engine::Files::FileEntry> saved = PhotoEntries(galleryFolder / kSaveFolderName);
    std::move(saved.begin(), saved.end(), std::back_inserter(entries));
    if (entries.empty())
        return ListPhotosNewestFirst(sampleFolder);
    return NewestFirst(std::move(entries));
}

}  // namespace platform
