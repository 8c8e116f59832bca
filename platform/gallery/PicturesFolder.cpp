/*
 * Picks a pictures folder by trying sources in turn and taking the first that gives an absolute
 * path. ChoosePicturesFolder works on its arguments alone, while FindPicturesFolder feeds it a
 * command's output and two environment variables.
 */
#include "platform/gallery/PicturesFolder.h"

#include <cstdlib>
#include <string>

#include "platform/gallery/CommandOutput.h"

namespace platform {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// user-dirs.dirs writes "$HOME/Pictures"; the variable may carry that form unexpanded.
std::filesystem::path ExpandHome(std::string_view path, std::string_view home) {
    constexpr std::string_view kHome = "$HOME";
    // Joined as text, since the path operator / would drop the home in front of a rest that starts
    // with a slash. Without a home the text stays relative, and ChoosePicturesFolder passes it
    // over.
    if (path.starts_with(kHome) && !home.empty())
        return std::string(home) + std::string(path.substr(kHome.size()));
    return std::filesystem::path(path);
}

bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    // The empty part gives both a trailing slash, so "/home/a" equals "/home/a/". Links on disk
    // are not resolved.
    return a.lexically_normal() / "" == b.lexically_normal() / "";
}

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    // A string_view must not be built from null, so an unset variable reads as empty.
    return value ? value : "";
}

}  // namespace

std::filesystem::path ChoosePicturesFolder(std::string_view xdgUserDirOutput,
                                           std::string_view xdgPicturesDir, std::string_view home) {
    const std::filesystem::path reported(Trimmed(xdgUserDirOutput));
    if (reported.is_absolute() && !(!home.empty() && SameFolder(reported, home)))
        return reported;
    const std::filesystem::path variable = ExpandHome(Trimmed(xdgPicturesDir), home);
    if (variable.is_absolute())
        return variable;
    const std::filesystem::path base = home.empty() ? std::filesystem::path(".") : home;
    return base / "Pictures";
}

std::filesystem::path FindPicturesFolder() {
    engine::Result<std::string> output = ReadCommandOutput({"xdg-user-dir", "PICTURES"});
    return ChoosePicturesFolder(output ? std::string_view(*output) : std::string_view(),
                                Environment("XDG_PICTURES_DIR"), Environment("HOME"));
}

}  // namespace platform
