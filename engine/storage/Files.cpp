/*
 * Reads, writes, lists and deletes files through POSIX calls and std::filesystem, with errors that
 * name the path and the reason. An atomic write fills and syncs a temporary file beside the
 * target, then renames it over the target, so readers see the old content or the new but no
 * mixture. Reads check the kind and size of a file both before and after opening it. Writes draw
 * on one process-wide counter of simulated space, which SimulatedFullDisk sets and clears.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporarySuffix = ".tmp";

Error PathError(std::string_view what, const fs::path& path, std::string_view reason) {
    return Error{std::string(what) + " " + path.string() + ": " + std::string(reason)};
}

// Call this straight after the failing call, because later calls may overwrite errno.
Error SystemError(std::string_view what, const fs::path& path) {
    return PathError(what, path, std::strerror(errno));
}

// A view, not a copy: the text must outlive the span.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A POSIX descriptor that closes itself; fsync needs one, streams do not offer it.
class FileDescriptor {
  public:
    // Takes ownership of fd. A negative value, as a failed open returns, is kept but not closed.
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // A copy would close the same descriptor twice.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Leaves -1 behind, so the destructor does not close what the caller now owns.
    int Release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

// Bytes left before the simulated disk is full; negative while no SimulatedFullDisk lives.
std::atomic<std::intmax_t> simulatedSpace{-1};

// Takes up to `wanted` bytes of simulated space; false (errno ENOSPC) when none is left.
bool TakeSimulatedSpace(std::size_t& wanted) {
    // A negative counter skips the loop and leaves wanted as it is.
    std::intmax_t left = simulatedSpace.load();
    while (left >= 0) {
        // With 10 bytes left and 25 wanted, 10 are granted; the next call finds 0 and fails, like
        // a disk that fills in mid-write.
        const auto granted = std::min<std::intmax_t>(left, static_cast<std::intmax_t>(wanted));
        if (granted == 0) {
            errno = ENOSPC;
            return false;
        }
        // When another thread changed the counter, left is reloaded and the grant worked out
        // again, so no bytes are granted twice.
        if (simulatedSpace.compare_exchange_weak(left, left - granted)) {
            wanted = static_cast<std::size_t>(granted);
            return true;
        }
    }
    return true;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        std::size_t chunk = bytes.size();
        if (!TakeSimulatedSpace(chunk)) {
            return false;
        }
        const ssize_t written = ::write(fd, bytes.data(), chunk);
        // A signal came before anything was written, so the loop tries again.
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // Zero counts as failure too, since a loop without progress might not end.
        if (written <= 0) {
            return false;
        }
        // write may take fewer bytes than asked; the rest goes in the next pass.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

Status WriteFile(const fs::path& path, std::span<const std::uint8_t> bytes, bool sync) {
    // O_TRUNC empties an existing file at once, so a later failure leaves it cut short.
    // WriteAtomically avoids this by writing to another name.
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!file.Valid()) {
        return SystemError("cannot open", path);
    }
    if (!WriteAll(file.Get(), bytes)) {
        return SystemError("cannot write", path);
    }
    // Syncing before the rename in Replace keeps a crash from leaving the final name on content
    // that never reached the disk.
    if (sync && ::fsync(file.Get()) != 0) {
        return SystemError("cannot sync", path);
    }
    // Closed by hand because close can report a late write error, which the destructor would drop.
    if (::close(file.Release()) != 0) {
        return SystemError("cannot close", path);
    }
    return Status::Success();
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder, not a file";
    }
    if (S_ISFIFO(mode)) {
        return "a pipe, not a file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device, not a file";
    }
    if (S_ISSOCK(mode)) {
        return "a socket, not a file";
    }
    return "not a regular file";
}

// The size of a regular file within maxBytes, or why it is not one to read.
Result<std::uintmax_t> ReadableSize(const fs::path& path, const struct stat& info,
                                    std::uintmax_t maxBytes) {
    // The kind comes first, as st_size is the content length only for a regular file.
    if (!S_ISREG(info.st_mode)) {
        return PathError("cannot read", path, KindOf(info.st_mode));
    }
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > maxBytes) {
        return PathError("cannot read", path,
                         "larger than the " + std::to_string(maxBytes) + " bytes allowed");
    }
    return size;
}

bool ReadAll(int fd, std::span<std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t got = ::read(fd, bytes.data(), bytes.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // Reaching the end before the buffer is full also fails, for instance when the file shrank
        // after its size was taken.
        if (got <= 0) {
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(got));
    }
    return true;
}

}  // namespace

Result<std::vector<std::uint8_t>> ReadBytes(const fs::path& path) {
    return ReadBytes(path, std::numeric_limits<std::uintmax_t>::max());
}

Result<std::vector<std::uint8_t>> ReadBytes(const fs::path& path, std::uintmax_t maxBytes) {
    struct stat info {};
    // Looking at the path first means that a pipe or device found here is not opened at all.
    if (::stat(path.c_str(), &info) != 0) {
        return SystemError("cannot open", path);
    }
    if (Result<std::uintmax_t> size = ReadableSize(path, info, maxBytes); !size) {
        return Error{size.ErrorMessage()};
    }
    // Non-blocking, and checked again once open: the path may have changed in between.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.Valid()) {
        return SystemError("cannot open", path);
    }
    if (::fstat(file.Get(), &info) != 0) {
        return SystemError("cannot read", path);
    }
    // fstat describes the file really opened, so this size, not the earlier one, sets the buffer.
    Result<std::uintmax_t> size = ReadableSize(path, info, maxBytes);
    if (!size) {
        return Error{size.ErrorMessage()};
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(*size));
    if (!ReadAll(file.Get(), bytes)) {
        return PathError("cannot read", path, "read error");
    }
    return bytes;
}

Result<std::string> ReadText(const fs::path& path) {
    return ReadText(path, std::numeric_limits<std::uintmax_t>::max());
}

Result<std::string> ReadText(const fs::path& path, std::uintmax_t maxBytes) {
    Result<std::vector<std::uint8_t>> bytes = ReadBytes(path, maxBytes);
    if (!bytes) {
        return Error{bytes.ErrorMessage()};
    }
    return std::string(bytes->begin(), bytes->end());
}

Status Write(const fs::path& path, std::span<const std::uint8_t> bytes) {
    // Without a sync, content reported as written may still be lost in a power failure.
    return WriteFile(path, bytes, false);
}

Status Write(const fs::path& path, std::string_view text) {
    return Write(path, AsBytes(text));
}

fs::path TemporaryFor(const fs::path& path) {
    fs::path temporary = path;
    // Appends to the name without a separator: a.json gives a.json.tmp. Staying in the same folder
    // matters because rename cannot cross file systems.
    temporary += kTemporarySuffix;
    return temporary;
}

// Leaves path itself untouched; Replace completes the write.
Result<fs::path> WriteTemporary(const fs::path& path, std::span<const std::uint8_t> bytes) {
    fs::path temporary = TemporaryFor(path);
    if (Status written = WriteFile(temporary, bytes, true); !written) {
        // A full disk must not stay full of our half-written files.
        ::unlink(temporary.c_str());
        return Error{written.ErrorMessage()};
    }
    return temporary;
}

Status Replace(const fs::path& temporary, const fs::path& path) {
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        // Built before unlink, which may change errno.
        Error failed = SystemError("cannot rename into", path);
        ::unlink(temporary.c_str());
        return failed;
    }
    // A bare file name has an empty parent path, which open would refuse.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Syncing the folder makes the rename itself durable; some file systems refuse it.
    if (directory.Valid()) {
        ::fsync(directory.Get());
    }
    return Status::Success();
}

Status WriteAtomically(const fs::path& path, std::span<const std::uint8_t> bytes) {
    Result<fs::path> temporary = WriteTemporary(path, bytes);
    if (!temporary) {
        return Error{temporary.ErrorMessage()};
    }
    return Replace(*temporary, path);
}

Status WriteAtomically(const fs::path& path, std::string_view text) {
    return WriteAtomically(path, AsBytes(text));
}

// Clears what writes cut off before Replace left behind. Do not run it while a write in the folder
// is under way, as it would delete that temporary as well. A folder that cannot be listed yields
// 0.
int RemoveTemporaries(const fs::path& folder) {
    Result<std::vector<FileEntry>> files = ListFiles(folder);
    int removed = 0;
    for (const FileEntry& file : files ? *files : std::vector<FileEntry>{}) {
        if (file.path.extension() == kTemporarySuffix && Delete(file.path)) {
            ++removed;
        }
    }
    return removed;
}

Status Delete(const fs::path& path) {
    std::error_code error;
    // Removing a path that does not exist is no error, so deleting twice succeeds. An empty folder
    // is removed too.
    fs::remove(path, error);
    if (error) {
        return PathError("cannot delete", path, error.message());
    }
    return Status::Success();
}

Status CreateFolders(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // The || keeps a creation error from being overwritten by the second check.
    if (error || !fs::is_directory(path, error)) {
        return PathError("cannot create folder", path,
                         error ? error.message() : "a file is in the way");
    }
    return Status::Success();
}

bool Exists(const fs::path& path) {
    std::error_code error;
    // A check that fails, such as below a folder without access, answers false.
    return fs::exists(path, error);
}

Result<std::vector<FileEntry>> ListFiles(const fs::path& folder) {
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error) {
        return PathError("cannot list", folder, error.message());
    }
    std::vector<FileEntry> files;
    // A failed increment moves the iterator to the end with error set, which the check below
    // reports. A successful one clears error, so trouble with a single entry does not fail the
    // list.
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error)) {
            files.push_back({it->path(), it->last_write_time(error)});
        }
    }
    if (error) {
        return PathError("cannot list", folder, error.message());
    }
    return files;
}

SimulatedFullDisk::SimulatedFullDisk(std::uintmax_t bytes) {
    // Capped because a larger value could turn negative, which means no limit.
    simulatedSpace = static_cast<std::intmax_t>(
        std::min<std::uintmax_t>(bytes, std::numeric_limits<std::intmax_t>::max()));
}

SimulatedFullDisk::~SimulatedFullDisk() {
    // The counter is shared, so lifetimes must not overlap: the first to end lifts the limit for
    // the others.
    simulatedSpace = -1;
}

}  // namespace engine::Files
