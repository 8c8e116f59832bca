#pragma once

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <csetjmp>
#include <string>

namespace engine {

// Turns libjpeg's fatal errors into a jump back to the caller's setjmp, and remembers warnings
// that matter. Every function that calls setjmp on `jump` must hold only trivially destructible
// locals, since the jump skips destructors.
struct JpegErrorManager {
    jpeg_error_mgr base{};  // first, so libjpeg's pointer to it is a pointer to the whole
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
    bool truncated = false;

    // Installs the handlers on a compress or decompress object that is about to be created.
    void Attach(jpeg_common_struct& common);
    // Jumps back with a message of ours (used from the progress monitor).
    [[noreturn]] void Fail(const char* text);
    std::string Message() const { return message; }
};

}  // namespace engine
