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

// The whole file, or an error naming the path. Only regular files are read (links are
// followed): a folder, pipe, device or socket is an error before it is opened, so no read
// can block or run without end.
Result<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path);
// The same, but a file larger than maxBytes is an error before anything is read.
Result<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path,
                                            std::uintmax_t maxBytes);
Result<std::string> ReadText(const std::filesystem::path& path);
Result<std::string> ReadText(const std::filesystem::path& path, std::uintmax_t maxBytes);

// Creates or replaces the file in place.
Status Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
Status Write(const std::filesystem::path& path, std::string_view text);

// Creates or replaces the file so that a crash leaves either the old or the new content:
// WriteTemporary, then Replace. The two halves are public so a crash between them can be
// reproduced. A write that fails removes its temporary file.
Status WriteAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
Status WriteAtomically(const std::filesystem::path& path, std::string_view text);
// Writes and syncs TemporaryFor(path) beside the target and returns its path.
Result<std::filesystem::path> WriteTemporary(const std::filesystem::path& path,
                                             std::span<const std::uint8_t> bytes);
// Renames the temporary file over the target and syncs the folder.
Status Replace(const std::filesystem::path& temporary, const std::filesystem::path& path);

// "<path>.tmp": where an atomic write of path keeps the new content until the rename.
std::filesystem::path TemporaryFor(const std::filesystem::path& path);
// Removes the temporary files that killed atomic writes left directly inside folder; returns
// how many went.
int RemoveTemporaries(const std::filesystem::path& folder);

// Removes a file; a file that is not there is no error.
Status Delete(const std::filesystem::path& path);
// Creates the folder and any missing parents; an existing folder is no error.
Status CreateFolders(const std::filesystem::path& path);
bool Exists(const std::filesystem::path& path);
// The regular files directly inside a folder, in no particular order.
Result<std::vector<FileEntry>> ListFiles(const std::filesystem::path& folder);

// A test seam for a full disk: while one lives, the writes of this namespace fail with
// ENOSPC once `bytes` more bytes have been written, in every thread. One at a time.
class SimulatedFullDisk {
  public:
    explicit SimulatedFullDisk(std::uintmax_t bytes);
    ~SimulatedFullDisk();
    SimulatedFullDisk(const SimulatedFullDisk&) = delete;
    SimulatedFullDisk& operator=(const SimulatedFullDisk&) = delete;
};

}  // namespace engine::Files
