/*
 * Locates the running executable through procfs and derives its data folder from that path, with
 * no fixed install location.
 */
#include "engine/storage/InstalledData.h"

#include <system_error>

namespace engine {

std::filesystem::path RunningProgram() {
    std::error_code error;
    auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program;
}

std::filesystem::path InstalledDataBeside(const std::filesystem::path& program,
                                          std::string_view appName) {
    // /opt/demo/bin/tool with appName "demo" gives /opt/demo/share/demo; the disk is not
    // consulted.
    return program.parent_path().parent_path() / "share" / appName;
}

}  // namespace engine
