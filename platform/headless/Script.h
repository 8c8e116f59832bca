#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/math/Vector2.h"

namespace platform {

enum class ScriptCommandKind {
    Wait,
    Tap,
    LongPress,
    Drag,
    Pinch,
    Twist,
    Touch,
    Pick,
    Screenshot,
    ExpectActive,
    ExpectInactive,
    ExpectLog,
    CheckLayout,
    Quit,
};

enum class ScriptTouchAction { Down, Move, Up };

// One line of a script. Only the fields its kind uses are set: `text` holds the object name,
// file or log text; `from`/`to` the drag ends (`from` is the centre of a pinch or twist);
// `amount` a pinch factor, a twist angle in degrees or the smallest control side that
// check-layout accepts (0 for any).
struct ScriptCommand {
    ScriptCommandKind kind = ScriptCommandKind::Wait;
    int line = 0;
    std::string source;  // the line as written, without surrounding blanks
    std::string text;
    engine::Vector2 from;
    engine::Vector2 to;
    float seconds = 0.0f;
    float amount = 0.0f;
    int touchId = 0;
    ScriptTouchAction action = ScriptTouchAction::Down;
};

struct Script {
    std::vector<ScriptCommand> commands;
};

// Reads a script: one command a line, blank lines and "#" comments skipped. An error names
// the first bad line as "script:<line>: <reason>".
engine::Result<Script> ParseScript(std::string_view text);

}  // namespace platform
