#pragma once

#include <compare>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A weak reference to an object or component. Reads as null once its target is destroyed,
// so "a destroyed component counts as absent" holds everywhere and nothing dangles.
template <typename T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}               // NOLINT: a null handle converts from nullptr
    Handle(T* object) : pointer_(object) {  // NOLINT: implicit, as references are
        if (object)
            token_ = static_cast<const Object*>(object)->Token();
    }
    template <typename U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : Handle(static_cast<T*>(other.Get())) {}  // NOLINT

    // The target, or nullptr when it is gone.
    T* Get() const { return token_.expired() ? nullptr : pointer_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNull() const { return Get() == nullptr; }
    void Reset() { *this = Handle(); }

    template <typename U>
    bool operator==(const Handle<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

  private:
    T* pointer_ = nullptr;
    std::weak_ptr<Object*> token_;
};

// A handle to the same target as another type, or null when the target is not a T.
template <typename T, typename U>
Handle<T> HandleCast(const Handle<U>& handle) {
    return Handle<T>(dynamic_cast<T*>(handle.Get()));
}

}  // namespace engine
