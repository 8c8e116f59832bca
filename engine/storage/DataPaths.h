#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

namespace engine {

class Engine;

// Where the app keeps what outlasts a run (the photo folder, the preferences) and where its
// installed resources are: an engine service. It starts from the environment and the folder
// beside the running program (see InstalledDataBeside); the runtime sets it once from the
// command line before the scenes start, and tests set it for their own folders.
class DataPaths {
  public:
    explicit DataPaths(Engine&);

    // $XDG_DATA_HOME/photoplay when that is an absolute path, else ~/.local/share/photoplay.
    static std::filesystem::path DefaultPersistentDataPath(std::string_view xdgDataHome,
                                                           std::string_view home);

    const std::filesystem::path& PersistentDataPath() const { return persistent_; }
    const std::filesystem::path& InstallationDataPath() const { return installation_; }
    void SetPersistentDataPath(std::filesystem::path path) { persistent_ = std::move(path); }
    void SetInstallationDataPath(std::filesystem::path path) { installation_ = std::move(path); }

  private:
    std::filesystem::path persistent_;
    std::filesystem::path installation_;
};

}  // namespace engine
