#pragma once

#include <string_view>

#include "engine/core/Result.h"

namespace platform {

// Accepts only absolute http:// or https:// addresses with a host, made of printable ASCII
// (no spaces or control characters; anything else must be percent-encoded), up to 2048 bytes.
engine::Status ValidateWebAddress(std::string_view url);

}  // namespace platform
