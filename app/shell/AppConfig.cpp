/*
 * Finds the privacy page address by trying one source after another. Each failure to get it from
 * the settings file becomes an empty string, which ResolvePrivacyUrl takes as unset and passes
 * over.
 */
#include "app/shell/AppConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace app {

std::filesystem::path AppConfig::SettingsFile() const {
    return dataFolder / "settings.json";
}

namespace {

std::string PrivacyUrlFromSettings(const std::filesystem::path& file) {
    // Having no settings file is normal, so unlike the failures below it is not logged.
    if (!engine::Files::Exists(file))
        return {};
    auto text = engine::Files::ReadText(file);
    if (!text) {
        engine::Log::Warning("Settings couldn't be read: " + text.ErrorMessage());
        return {};
    }
    // The last argument turns parse exceptions off: malformed text gives a discarded value
    // instead. Valid JSON such as [1] is refused as well, since the key lookup needs an object.
    const auto json = nlohmann::json::parse(text.Value(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Warning("Settings file is not a JSON object: " + file.string());
        return {};
    }
    const auto it = json.find("privacyUrl");
    if (it == json.end())
        return {};
    if (!it->is_string()) {
        engine::Log::Warning("Setting privacyUrl is not a string in " + file.string());
        return {};
    }
    return it->get<std::string>();
}

}  // namespace

std::string ResolvePrivacyUrl(const AppConfig& config) {
    if (!config.privacyUrl.empty())
        return config.privacyUrl;
    // An entry of "" in the file counts as unset and leads to the default.
    if (std::string fromFile = PrivacyUrlFromSettings(config.SettingsFile()); !fromFile.empty())
        return fromFile;
    return std::string(kDefaultPrivacyUrl);
}

}  // namespace app
