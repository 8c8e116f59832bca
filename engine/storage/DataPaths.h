#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

namespace engine {

// Where the app keeps what outlasts a run (the photo folder, the preferences) and where its
// installed resources are. The engine's single instance reads the environment once and
// looks beside the running program (see InstalledDataBeside); --data-dir, the app's
// start-up and tests override it.
class DataPaths {
  public:
    static DataPaths& Instance();

    // $XDG_DATA_HOME/photoplay when that is an absolute path, else ~/.local/share/photoplay.
    static std::filesystem::path DefaultPersistentDataPath(std::string_view xdgDataHome,
                                                           std::string_view home);

    const std::filesystem::path& PersistentDataPath() const { return persistent_; }
    const std::filesystem::path& InstallationDataPath() const { return installation_; }
    void SetPersistentDataPath(std::filesystem::path path) { persistent_ = std::move(path); }
    void SetInstallationDataPath(std::filesystem::path path) { installation_ = std::move(path); }

  private:
    DataPaths();

    std::filesystem::path persistent_;
    std::filesystem::path installation_;
};

}  // namespace engine
