#pragma once

#include <filesystem>
#include <vector>

namespace platform {

// The name of the folder inside the gallery folder that saved images go to.
inline constexpr const char* kSaveFolderName = "photoplay";

// The PNG and JPEG files directly inside a folder, recognised by their content (names play
// no part; hidden files and leftover "*.tmp" files are skipped), newest first; files of the
// same time in name order. A missing or unreadable folder has no photos.
std::vector<std::filesystem::path> ListPhotosNewestFirst(const std::filesystem::path& folder);

// What the picker offers: the photos of the gallery folder and of its save folder, newest
// first; when there are none, the photos of the sample folder.
std::vector<std::filesystem::path> PickerPhotos(const std::filesystem::path& galleryFolder,
                                                const std::filesystem::path& sampleFolder);

}  // namespace platform
