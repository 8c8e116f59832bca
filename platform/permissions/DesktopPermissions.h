#pragma once

#include "platform/permissions/Permissions.h"

namespace platform {

// A desktop has no run-time permissions: everything is held, and a request is answered
// with "granted" before it returns.
class DesktopPermissions final : public Permissions {
  public:
    bool HasPermission(std::string_view name) const override;
    void RequestPermission(std::string_view name, RequestCallback callback) override;
};

}  // namespace platform
