#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

// Groups the tweens of one animated thing (an object, a component) so that they can be queried
// and killed together. 0 stands for "no group".
using TweenTargetId = std::uint64_t;
inline constexpr TweenTargetId kNoTweenTarget = 0;

// What a tween animates, as closures: engine objects build one from a weak handle, so that
// `alive` turns false when the object is destroyed and `get`/`set` are never called after that.
template <typename T>
struct TweenTarget {
    TweenTargetId id = kNoTweenTarget;
    std::function<T()> get;
    std::function<void(const T&)> set;
    // Empty means the target never dies.
    std::function<bool()> alive;

    TweenTarget() = default;
    TweenTarget(TweenTargetId id_, std::function<T()> get_, std::function<void(const T&)> set_,
                std::function<bool()> alive_ = {})
        : id(id_), get(std::move(get_)), set(std::move(set_)), alive(std::move(alive_)) {}
};

}  // namespace engine
