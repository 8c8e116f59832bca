#include "platform/web/BrowserStorage.h"

#include <emscripten.h>

namespace platform::web {
namespace {

// clang-format off
EM_JS(void, SyncStorageNow, (), {
    if (Module.photoplaySyncStorage)
        Module.photoplaySyncStorage();
});
// clang-format on

}  // namespace

void SyncStorage() {
    SyncStorageNow();
}

}  // namespace platform::web
