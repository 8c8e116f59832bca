#pragma once

#include <functional>
#include <string_view>

namespace platform {

// The permission the photo picker needs on Android.
inline constexpr std::string_view kReadExternalStorage = "android.permission.READ_EXTERNAL_STORAGE";

// Run-time permissions of the device. The callback of a request gets whether the permission
// is held afterwards; callers test HasPermission again rather than relying on when it runs.
class Permissions {
  public:
    using RequestCallback = std::function<void(bool granted)>;

    virtual ~Permissions() = default;
    virtual bool HasPermission(std::string_view name) const = 0;
    virtual void RequestPermission(std::string_view name, RequestCallback callback) = 0;
};

}  // namespace platform
