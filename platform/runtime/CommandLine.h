#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "platform/sdl/WindowSize.h"

namespace platform {

// What the photoplay command line asks for.
struct RuntimeOptions {
    bool headless = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> gallery;
    std::optional<std::filesystem::path> photo;
    std::optional<PixelSize> window;
    bool mute = false;
    bool noAnalytics = false;
    std::optional<std::filesystem::path> log;
    std::optional<int> frames;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::string> privacyUrl;
    bool help = false;
    bool version = false;
};

// Reads the arguments after the program name. An unknown flag, a missing or bad value is an
// error naming it; the caller prints Usage() and exits with status 2.
engine::Result<RuntimeOptions> ParseCommandLine(std::span<const std::string_view> arguments);

// The help text: every flag with a line about it.
std::string Usage();

}  // namespace platform
