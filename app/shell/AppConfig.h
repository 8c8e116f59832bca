#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace app {

// The one default privacy page; settings.json ("privacyUrl") or the command line override it.
inline constexpr std::string_view kDefaultPrivacyUrl = "https://photoplay.example.org/privacy";

// What the command line and the settings file choose for a run.
struct AppConfig {
    std::filesystem::path dataFolder;     // empty: the data folder of the run (DataPaths)
    std::filesystem::path galleryFolder;  // empty: the desktop's pictures folder
    bool mute = false;
    bool analytics = true;
    std::string privacyUrl;  // empty: settings.json, else kDefaultPrivacyUrl

    // "<dataFolder>/settings.json".
    std::filesystem::path SettingsFile() const;
};

// The privacy page address: the config's own value, else "privacyUrl" of the settings file in
// the data folder, else the default. A damaged settings file is logged and passed over.
std::string ResolvePrivacyUrl(const AppConfig& config);

}  // namespace app
