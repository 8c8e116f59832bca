#pragma once

#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace platform {

// Runs a program found on PATH with an argument vector (no shell) and returns what it wrote
// to standard output. A program that cannot start or exits with a failure is an error.
engine::Result<std::string> ReadCommandOutput(const std::vector<std::string>& arguments);

}  // namespace platform
