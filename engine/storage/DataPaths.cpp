/*
 * Picks the default data folder from environment values and the resource folder from where the
 * running program lies.
 */
#include "engine/storage/DataPaths.h"

#include <cstdlib>

#include "engine/storage/InstalledData.h"

namespace engine {
namespace {

std::string_view Environment(const char* name) {
    // A set variable is viewed in place, not copied, so the view must be used before the
    // environment changes.
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::filesystem::path DataPaths::DefaultPersistentDataPath(std::string_view xdgDataHome,
                                                           std::string_view home) {
    const std::filesystem::path xdg(xdgDataHome);
    // Empty and relative values both fail this test and fall through to the home folder.
    if (xdg.is_absolute()) {
        return xdg / "photoplay";
    }
    // Without a home folder the data stays beside the working folder rather than nowhere.
    const std::filesystem::path base = home.empty() ? std::filesystem::path(".") : home;
    return base / ".local" / "share" / "photoplay";
}

DataPaths::DataPaths(Engine&)
    : persistent_(DefaultPersistentDataPath(Environment("XDG_DATA_HOME"), Environment("HOME"))),
      installation_(InstalledDataBeside(RunningProgram(), "photoplay")) {}

}  // namespace engine
