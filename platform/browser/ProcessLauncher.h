#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace platform {

// Hears, on whichever thread saw it, why a started program ended in failure.
using FailedExit = std::function<void(const std::string& reason)>;

// Starts a program with an argument vector; arguments[0] names the program. onFailedExit may
// be empty.
using ProcessLauncher = std::function<engine::Status(const std::vector<std::string>& arguments,
                                                     FailedExit onFailedExit)>;

// Starts arguments[0], found on PATH, with posix_spawnp: no shell ever sees the arguments.
// Returns once the program has started; a non-zero exit is logged as an error when it comes,
// and then reported to onFailedExit from a background thread.
engine::Status SpawnProcess(const std::vector<std::string>& arguments,
                            FailedExit onFailedExit = {});

}  // namespace platform
