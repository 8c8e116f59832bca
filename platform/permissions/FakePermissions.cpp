/*
 * A request is recorded, then perhaps granted, then answered from the held set, so even a refusal
 * reports true for a name granted earlier.
 */
#include "platform/permissions/FakePermissions.h"

namespace platform {

bool FakePermissions::HasPermission(std::string_view name) const {
    return held_.contains(name);
}

void FakePermissions::RequestPermission(std::string_view name, RequestCallback callback) {
    requests_.emplace_back(name);
    if (answer_ == RequestAnswer::Grant)
        Grant(name);
    if (callback)
        callback(HasPermission(name));
}

}  // namespace platform
