#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace platform {

// Starts a program with an argument vector; arguments[0] names the program.
using ProcessLauncher = std::function<engine::Status(const std::vector<std::string>& arguments)>;

// Starts arguments[0], found on PATH, with posix_spawnp: no shell ever sees the arguments.
// Returns once the program has started; a non-zero exit is logged as an error when it comes.
engine::Status SpawnProcess(const std::vector<std::string>& arguments);

}  // namespace platform
