#pragma once

#include <string>

namespace engine {

// Where a call was made from, for debug lines. As a defaulted parameter
// (CallSite caller = CallSite::Here()) it names the caller, not the callee.
struct CallSite {
    const char* function = "";
    const char* file = "";
    int line = 0;

    static constexpr CallSite Here(const char* function = __builtin_FUNCTION(),
                                   const char* file = __builtin_FILE(),
                                   int line = __builtin_LINE()) {
        return CallSite{function, file, line};
    }

    // "function at file:line".
    std::string Text() const {
        return std::string(function) + " at " + file + ":" + std::to_string(line);
    }
};

}  // namespace engine
