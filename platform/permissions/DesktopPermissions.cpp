/*
 * Ignores the permission name in both calls; an empty callback is skipped, since invoking it would
 * throw.
 */
#include "platform/permissions/DesktopPermissions.h"

namespace platform {

bool DesktopPermissions::HasPermission(std::string_view) const {
    return true;
}

void DesktopPermissions::RequestPermission(std::string_view, RequestCallback callback) {
    if (callback)
        callback(true);
}

}  // namespace platform
