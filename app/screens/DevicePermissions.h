#pragma once

#include <memory>

#include "platform/permissions/Permissions.h"

namespace engine {
class Engine;
}

namespace app {

// The device's run-time permissions as an engine service: everything is held on the desktop;
// tests and other platforms put their own answerer in.
class DevicePermissions {
  public:
    explicit DevicePermissions(engine::Engine& engine);

    platform::Permissions& permissions() { return *permissions_; }
    void Use(std::unique_ptr<platform::Permissions> permissions);

  private:
    std::unique_ptr<platform::Permissions> permissions_;
};

platform::Permissions& CurrentPermissions();

}  // namespace app
