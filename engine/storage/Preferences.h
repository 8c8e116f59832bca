#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/Result.h"
#include "engine/storage/PreferenceStore.h"

namespace engine {

class Engine;

// The app's preference store as an engine service, kept in "preferences.json" in the
// persistent data folder. It is opened on first use, so the data folder can be chosen
// (command line, tests) before anything asks for it. The platform calls Save at exit.
class Preferences {
  public:
    explicit Preferences(Engine& engine);

    PreferenceStore& store();
    // Writes the store's file when something changed.
    Status Save();
    // Switches to the store in another data folder, saving the current one first.
    void OpenIn(const std::filesystem::path& dataFolder);

    static std::filesystem::path FileIn(const std::filesystem::path& dataFolder);

  private:
    Engine& engine_;
    std::optional<PreferenceStore> store_;
};

}  // namespace engine
