/*
 * Turns the argument list into RuntimeOptions and builds the help text from the same two tables:
 * switches, which set a bool, and value flags, which hand the next argument to a store function.
 * ParseCommandLine tries the switches first, then the value flags, and stops at the first error. A
 * flag added to either table is thereby both parsed and listed by Usage.
 */
#include "platform/runtime/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

namespace platform {
namespace {

using Path = std::optional<std::filesystem::path>;

struct ValueFlag {
    const char* value;
    const char* help;
    // Stores the value; false when it is not acceptable.
    std::function<bool(RuntimeOptions&, std::string_view)> store;
};

struct SwitchFlag {
    const char* help;
    // A pointer to a member names the field without an object, so one shared table serves each
    // RuntimeOptions being filled.
    bool RuntimeOptions::*field;
};

// Accepts the text as it is, without testing whether the path exists.
std::function<bool(RuntimeOptions&, std::string_view)> StorePath(Path RuntimeOptions::*field) {
    return [field](RuntimeOptions& options, std::string_view value) {
        options.*field = std::filesystem::path(value);
        return true;
    };
}

bool StoreFrames(RuntimeOptions& options, std::string_view value) {
    int frames = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), frames);
    // from_chars stops at the first character it cannot use, so end must also reach the end of the
    // value: 60 passes, while 60x, 0, -5 and an empty value are refused.
    if (error != std::errc{} || end != value.data() + value.size() || frames <= 0)
        return false;
    options.frames = frames;
    return true;
}

bool StoreWindow(RuntimeOptions& options, std::string_view value) {
    options.window = ParseWindowSize(value);
    return options.window.has_value();
}

// The transparent std::less<> lets find take a string_view without building a std::string for each
// lookup.
const std::map<std::string, SwitchFlag, std::less<>>& Switches() {
    static const std::map<std::string, SwitchFlag, std::less<>> switches{
        {"--headless",
         {"run without a window (1080x1920 unless --window)", &RuntimeOptions::headless}},
        {"--mute", {"play no sound", &RuntimeOptions::mute}},
        {"--no-analytics", {"switch the local event log off", &RuntimeOptions::noAnalytics}},
        {"--help", {"show this help", &RuntimeOptions::help}},
        {"--version", {"show the version", &RuntimeOptions::version}},
    };
    return switches;
}

const std::map<std::string, ValueFlag, std::less<>>& ValueFlags() {
    static const std::map<std::string, ValueFlag, std::less<>> flags{
        {"--data-dir",
         {"DIR", "keep preferences and photos in DIR", StorePath(&RuntimeOptions::dataDir)}},
        {"--gallery",
         {"DIR", "pick photos from and save them to DIR", StorePath(&RuntimeOptions::gallery)}},
        {"--photo",
         {"FILE", "start with FILE as the picked photo", StorePath(&RuntimeOptions::photo)}},
        {"--window", {"WxH", "window (or headless screen) size, e.g. 720x1280", StoreWindow}},
        {"--log", {"FILE", "also write every log line to FILE", StorePath(&RuntimeOptions::log)}},
        {"--frames", {"N", "stop after N frames", StoreFrames}},
        {"--script",
         {"FILE", "drive the run with the commands in FILE", StorePath(&RuntimeOptions::script)}},
        {"--privacy-url",
         {"URL", "open URL as the privacy page (http or https)",
          [](RuntimeOptions& options, std::string_view value) {
              options.privacyUrl = std::string(value);
              return true;
          }}},
        {"--screenshot",
         {"FILE", "write the last frame to FILE as PNG", StorePath(&RuntimeOptions::screenshot)}},
    };
    return flags;
}

}  // namespace

engine::Result<RuntimeOptions> ParseCommandLine(std::span<const std::string_view> arguments) {
    RuntimeOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (const auto flag = Switches().find(argument); flag != Switches().end()) {
            // Switches and values are stored by plain assignment, so repeating a flag is no error
            // and the last value wins.
            options.*(flag->second.field) = true;
            continue;
        }
        const auto flag = ValueFlags().find(argument);
        if (flag == ValueFlags().end())
            return engine::Error{"unknown option '" + std::string(argument) + "'"};
        if (i + 1 >= arguments.size())
            return engine::Error{std::string(argument) + " needs " + flag->second.value};
        // Advancing i consumes the value, so the loop does not read it as a flag. It is taken
        // whatever it looks like: in --log --mute, the log file is named --mute.
        const std::string_view value = arguments[++i];
        if (!flag->second.store(options, value))
            return engine::Error{std::string(argument) + ": '" + std::string(value) +
                                 "' is not a valid " + flag->second.value};
    }
    return options;
}

std::string Usage() {
    std::string usage = "usage: photoplay [options]\n";
    auto line = [&usage](std::string left, const char* help) {
        // Pads the left column to 22 characters but keeps at least one space before the help:
        // "--log FILE" grows from 10 to 22, and an entry of 30 would become 31.
        left.resize(std::max<size_t>(left.size() + 1, 22), ' ');
        usage += "  " + left + help + "\n";
    };
    // The maps iterate in name order, so each group is listed alphabetically, value flags before
    // switches.
    for (const auto& [name, flag] : ValueFlags())
        line(name + " " + flag.value, flag.help);
    for (const auto& [name, flag] : Switches())
        line(name, flag.help);
    return usage;
}

}  // namespace platform
