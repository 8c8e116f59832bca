/*
 * Keeps the engine's current permissions object, a desktop one until Use replaces it.
 */
#include "app/screens/DevicePermissions.h"

#include "engine/core/Engine.h"
#include "platform/permissions/DesktopPermissions.h"

namespace app {

DevicePermissions::DevicePermissions(engine::Engine&)
    : permissions_(std::make_unique<platform::DesktopPermissions>()) {}

// Null is ignored, so permissions() can dereference without a check. Replacing destroys the old
// object, so don't keep references to it.
void DevicePermissions::Use(std::unique_ptr<platform::Permissions> permissions) {
    if (permissions)
        permissions_ = std::move(permissions);
}

platform::Permissions& CurrentPermissions() {
    return engine::Engine::Current()->GetService<DevicePermissions>().permissions();
}

}  // namespace app
