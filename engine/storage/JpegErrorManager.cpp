#include "engine/storage/JpegErrorManager.h"

#include <jerror.h>

#include <cstring>

namespace engine {
namespace {

JpegErrorManager& ManagerOf(j_common_ptr common) {
    return *reinterpret_cast<JpegErrorManager*>(common->err);
}

[[noreturn]] void ExitWithError(j_common_ptr common) {
    JpegErrorManager& manager = ManagerOf(common);
    (*common->err->format_message)(common, manager.message);
    std::longjmp(manager.jump, 1);
}

// Warnings (level −1) about corrupt data are tolerated, except running out of data, at the end
// of the file or of a scan's data: libjpeg would pad the picture with grey and call it a
// success.
void NoteMessage(j_common_ptr common, int level) {
    const int code = common->err->msg_code;
    if (level == -1 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)) {
        ManagerOf(common).truncated = true;
    }
}

}  // namespace

void JpegErrorManager::Attach(jpeg_common_struct& common) {
    common.err = jpeg_std_error(&base);
    base.error_exit = ExitWithError;
    base.emit_message = NoteMessage;
}

void JpegErrorManager::Fail(const char* text) {
    std::strncpy(message, text, sizeof(message) - 1);
    std::longjmp(jump, 1);
}

}  // namespace engine
