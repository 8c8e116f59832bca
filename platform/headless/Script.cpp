/*
 * Turns script text into a list of checked commands, or an error for the first bad line.
 * ParseScript cuts the text into lines, looks the first word up in the Commands table and lets
 * ReadArguments fill in the fields. The table also holds the usage text quoted when the arguments
 * do not fit. Nothing is executed here, and one bad line means that no script is returned, not
 * even the commands before it.
 */
#include "platform/headless/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include "engine/core/NumberText.h"

namespace platform {
namespace {

struct CommandShape {
    ScriptCommandKind kind;
    const char* usage;
};

// Built on the first call and shared from then on. A new command needs an entry here, a case in
// ReadArguments and one in ScriptExecutor::Start.
const std::map<std::string, CommandShape, std::less<>>& Commands() {
    static const std::map<std::string, CommandShape, std::less<>> commands{
        {"wait", {ScriptCommandKind::Wait, "wait SECONDS"}},
        {"tap", {ScriptCommandKind::Tap, "tap NAME"}},
        {"longpress", {ScriptCommandKind::LongPress, "longpress NAME SECONDS"}},
        {"drag", {ScriptCommandKind::Drag, "drag X1 Y1 X2 Y2 SECONDS"}},
        {"pinch", {ScriptCommandKind::Pinch, "pinch X Y FACTOR SECONDS"}},
        {"twist", {ScriptCommandKind::Twist, "twist X Y DEGREES SECONDS"}},
        {"touch", {ScriptCommandKind::Touch, "touch down|move|up ID X Y"}},
        {"pick", {ScriptCommandKind::Pick, "pick FILE"}},
        {"screenshot", {ScriptCommandKind::Screenshot, "screenshot FILE"}},
        {"expect-active", {ScriptCommandKind::ExpectActive, "expect-active NAME"}},
        {"expect-inactive", {ScriptCommandKind::ExpectInactive, "expect-inactive NAME"}},
        {"expect-log", {ScriptCommandKind::ExpectLog, "expect-log TEXT"}},
        {"check-layout", {ScriptCommandKind::CheckLayout, "check-layout [MIN_SIDE]"}},
        {"quit", {ScriptCommandKind::Quit, "quit"}},
    };
    return commands;
}

// The blanks that Words splits at, so a line Trim keeps always has a first word.
constexpr std::string_view kBlanks = " \t\n\v\f\r";

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

std::vector<std::string> Words(std::string_view s) {
    std::vector<std::string> words;
    std::istringstream in{std::string(s)};
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

std::optional<float> Number(const std::string& word) {
    const std::optional<float> value = engine::ParseFloat(word);
    // Infinity and NaN are refused, so later steps can compute frames and positions from finite
    // values.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

std::optional<int> Integer(const std::string& word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character that does not belong, so the end is checked as well:
    // "3x" is refused rather than read as 3. A number too big for int sets the error, and "-1" is
    // accepted.
    if (error != std::errc{} || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

std::optional<ScriptTouchAction> TouchAction(const std::string& word) {
    if (word == "down")
        return ScriptTouchAction::Down;
    if (word == "move")
        return ScriptTouchAction::Move;
    if (word == "up")
        return ScriptTouchAction::Up;
    return std::nullopt;
}

// Reads the numbers of `words` after the command word; nullopt when any is not a number.
std::optional<std::vector<float>> Numbers(const std::vector<std::string>& words, size_t first) {
    std::vector<float> numbers;
    for (size_t i = first; i < words.size(); ++i) {
        auto number = Number(words[i]);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

// Fills the command's fields from the words after the command name; false when they do not
// fit the command.
bool ReadArguments(ScriptCommand& command, const std::vector<std::string>& words,
                   std::string_view rest) {
    // The command word itself is not counted. ParseScript passes at least that word, so this
    // cannot wrap below zero.
    const size_t count = words.size() - 1;
    // This first switch takes the commands with text or mixed arguments; the purely numeric ones
    // fall through to the second.
    switch (command.kind) {
        case ScriptCommandKind::Quit:
            return count == 0;
        case ScriptCommandKind::Tap:
        case ScriptCommandKind::ExpectActive:
        case ScriptCommandKind::ExpectInactive:
            // An object name is a single word here, so a name with a blank in it is refused by the
            // count.
            command.text = count == 1 ? words[1] : "";
            return count == 1;
        case ScriptCommandKind::Pick:
        case ScriptCommandKind::Screenshot:
        case ScriptCommandKind::ExpectLog:
            // Takes the rest of the line whole, so file names and log texts keep their inner
            // blanks: "expect-log a  b" searches for both blanks.
            command.text = std::string(rest);
            return !command.text.empty();
        case ScriptCommandKind::LongPress: {
            if (count != 2)
                return false;
            command.text = words[1];
            const auto seconds = Number(words[2]);
            command.seconds = seconds.value_or(-1.0f);
            return seconds && *seconds >= 0.0f;
        }
        case ScriptCommandKind::Touch: {
            // Each read checks the count first, because words[1] to words[4] exist only when there
            // are four arguments.
            const auto action = count == 4 ? TouchAction(words[1]) : std::nullopt;
            const auto id = count == 4 ? Integer(words[2]) : std::nullopt;
            const auto x = count == 4 ? Number(words[3]) : std::nullopt;
            const auto y = count == 4 ? Number(words[4]) : std::nullopt;
            if (!action || !id || !x || !y)
                return false;
            command.action = *action;
            command.touchId = *id;
            command.from = {*x, *y};
            return true;
        }
        default:
            break;
    }
    // Every command left takes nothing but numbers, so one bad word refuses the line whatever the
    // kind.
    const auto numbers = Numbers(words, 1);
    if (!numbers)
        return false;
    const auto& n = *numbers;
    switch (command.kind) {
        case ScriptCommandKind::Wait:
            command.seconds = n.size() == 1 ? n[0] : -1.0f;
            return n.size() == 1 && n[0] >= 0.0f;
        case ScriptCommandKind::CheckLayout:
            // Without a number the minimum is 0, which turns the size check off.
            command.amount = n.empty() ? 0.0f : n[0];
            return n.size() <= 1 && command.amount >= 0.0f;
        case ScriptCommandKind::Drag:
            if (n.size() != 5 || n[4] < 0.0f)
                return false;
            command.from = {n[0], n[1]};
            command.to = {n[2], n[3]};
            command.seconds = n[4];
            return true;
        case ScriptCommandKind::Pinch:
        case ScriptCommandKind::Twist:
            if (n.size() != 4 || n[3] < 0.0f)
                return false;
            // The factor scales the distance between the fingers: 0 would bring them together and
            // a negative one would swap them. A twist may be negative and turns the other way.
            if (command.kind == ScriptCommandKind::Pinch && n[2] <= 0.0f)
                return false;
            command.from = {n[0], n[1]};
            command.amount = n[2];
            command.seconds = n[3];
            return true;
        default:
            return false;
    }
}

engine::Error LineError(int line, const std::string& reason) {
    return engine::Error{"script:" + std::to_string(line) + ": " + reason};
}

}  // namespace

engine::Result<Script> ParseScript(std::string_view text) {
    Script script;
    int line = 0;
    // With <= a last line without a line break is read too. "quit\n" gives "quit" and then an
    // empty line at start 5, which is skipped; start becomes 6 and the loop ends. The count goes
    // up in the loop header so that skipped lines count as well.
    for (size_t start = 0; start <= text.size(); ++line) {
        // find returns npos on the last line, and min turns that into the end of the text.
        const size_t end = std::min(text.find('\n', start), text.size());
        // Trimming also takes off the \r of Windows line ends.
        const std::string_view trimmed = Trim(text.substr(start, end - start));
        start = end + 1;
        // A # starts a comment only at the front of a line; after a command it is read as part of
        // the arguments.
        if (trimmed.empty() || trimmed.front() == '#')
            continue;
        const std::vector<std::string> words = Words(trimmed);
        const auto shape = Commands().find(words[0]);
        if (shape == Commands().end())
            return LineError(line + 1, "unknown command '" + words[0] + "'");
        ScriptCommand command;
        command.kind = shape->second.kind;
        command.line = line + 1;
        command.source = std::string(trimmed);
        // trimmed begins with the first word, so cutting off its length leaves exactly the
        // arguments.
        const std::string_view rest = Trim(trimmed.substr(words[0].size()));
        if (!ReadArguments(command, words, rest))
            return LineError(line + 1, "expected '" + std::string(shape->second.usage) + "'");
        script.commands.push_back(std::move(command));
    }
    return script;
}

}  // namespace platform
