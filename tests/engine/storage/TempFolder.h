/*
 * Ties a uniquely named directory to an object's lifetime, so tests can build paths inside it.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace engine::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder() {
        // Not const, since mkdtemp overwrites the six X's in place.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "photoplay-storage-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // Takes removal errors that would otherwise throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy's destructor would delete the folder still in use.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return path_ / name;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace engine::test
