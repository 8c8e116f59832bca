#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>
#include <utility>

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

Error PathError(std::string_view what, const fs::path& path, std::string_view reason) {
    return Error{std::string(what) + " " + path.string() + ": " + std::string(reason)};
}

Error SystemError(std::string_view what, const fs::path& path) {
    return PathError(what, path, std::strerror(errno));
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A POSIX descriptor that closes itself; fsync needs one, streams do not offer it.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    int Release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

Status WriteFile(const fs::path& path, std::span<const std::uint8_t> bytes, bool sync) {
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!file.Valid()) {
        return SystemError("cannot open", path);
    }
    if (!WriteAll(file.Get(), bytes)) {
        return SystemError("cannot write", path);
    }
    if (sync && ::fsync(file.Get()) != 0) {
        return SystemError("cannot sync", path);
    }
    if (::close(file.Release()) != 0) {
        return SystemError("cannot close", path);
    }
    return Status::Success();
}

}  // namespace

Result<std::vector<std::uint8_t>> ReadBytes(const fs::path& path) {
    return ReadBytes(path, std::numeric_limits<std::uintmax_t>::max());
}

Result<std::vector<std::uint8_t>> ReadBytes(const fs::path& path, std::uintmax_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return SystemError("cannot open", path);
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0) {
        return PathError("cannot read", path, "not a regular file");
    }
    if (static_cast<std::uintmax_t>(size) > maxBytes) {
        return PathError("cannot read", path,
                         "larger than the " + std::to_string(maxBytes) + " bytes allowed");
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    if (in.gcount() != size) {
        return PathError("cannot read", path, "read error");
    }
    return bytes;
}

Result<std::string> ReadText(const fs::path& path) {
    Result<std::vector<std::uint8_t>> bytes = ReadBytes(path);
    if (!bytes) {
        return Error{bytes.ErrorMessage()};
    }
    return std::string(bytes->begin(), bytes->end());
}

Status Write(const fs::path& path, std::span<const std::uint8_t> bytes) {
    return WriteFile(path, bytes, false);
}

Status Write(const fs::path& path, std::string_view text) {
    return Write(path, AsBytes(text));
}

Result<fs::path> WriteTemporary(const fs::path& path, std::span<const std::uint8_t> bytes) {
    fs::path temporary = path;
    temporary += ".tmp";
    if (Status written = WriteFile(temporary, bytes, true); !written) {
        return Error{written.ErrorMessage()};
    }
    return temporary;
}

Status Replace(const fs::path& temporary, const fs::path& path) {
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        return SystemError("cannot rename into", path);
    }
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

Status Delete(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    if (error) {
        return PathError("cannot delete", path, error.message());
    }
    return Status::Success();
}

Status CreateFolders(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error || !fs::is_directory(path, error)) {
        return PathError("cannot create folder", path,
                         error ? error.message() : "a file is in the way");
    }
    return Status::Success();
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

Result<std::vector<FileEntry>> ListFiles(const fs::path& folder) {
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error) {
        return PathError("cannot list", folder, error.message());
    }
    std::vector<FileEntry> files;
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

}  // namespace engine::Files
