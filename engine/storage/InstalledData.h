#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The running program's file (/proc/self/exe); empty where the system does not say.
std::filesystem::path RunningProgram();

// Where a program installed as <prefix>/bin/<name> keeps its read-only data:
// <prefix>/share/<appName>. A build tree mirrors that with a link to the source data.
std::filesystem::path InstalledDataBeside(const std::filesystem::path& program,
                                          std::string_view appName);

}  // namespace engine
