#pragma once

#include <ostream>

namespace engine {

// Four floats: material parameters and homogeneous values.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    friend constexpr bool operator==(const Vector4&, const Vector4&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Vector4& v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}

}  // namespace engine
