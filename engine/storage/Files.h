#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine::Files {

struct FileEntry {
    std::filesystem::path path;
    std::filesystem::file_time_type modified;
};

// The whole file, or an error naming the path.
Result<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path);
// The same, but a file larger than maxBytes is an error before anything is read.
Result<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path,
                                            std::uintmax_t maxBytes);
Result<std::string> ReadText(const std::filesystem::path& path);

// Creates or replaces the file in place.
Status Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
Status Write(const std::filesystem::path& path, std::string_view text);

// Creates or replaces the file so that a crash leaves either the old or the new content:
// WriteTemporary, then Replace. The two halves are public so a crash between them can be
// reproduced.
Status WriteAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
Status WriteAtomically(const std::filesystem::path& path, std::string_view text);
// Writes and syncs "<path>.tmp" beside the target and returns its path.
Result<std::filesystem::path> WriteTemporary(const std::filesystem::path& path,
                                             std::span<const std::uint8_t> bytes);
// Renames the temporary file over the target and syncs the folder.
Status Replace(const std::filesystem::path& temporary, const std::filesystem::path& path);

// Removes a file; a file that is not there is no error.
Status Delete(const std::filesystem::path& path);
// Creates the folder and any missing parents; an existing folder is no error.
Status CreateFolders(const std::filesystem::path& path);
bool Exists(const std::filesystem::path& path);
// The regular files directly inside a folder, in no particular order.
Result<std::vector<FileEntry>> ListFiles(const std::filesystem::path& folder);

}  // namespace engine::Files
