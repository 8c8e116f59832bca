#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace app {

// The recent photos the landing screen offers, read from the recents list.
class RecentPhotos {
  public:
    static constexpr std::size_t kShown = 3;
    static constexpr engine::Vector2 kLandscapeThumb{320.0f, 240.0f};
    static constexpr engine::Vector2 kPortraitThumb{240.0f, 320.0f};

    // The first `count` non-empty comma-separated paths of the list, in list order.
    static std::vector<std::string> Newest(std::string_view list, std::size_t count = kShown);
    // The photo at path, decoded by content; null when the file is missing. A photo stored
    // under path as a preference key stands in only for a file that does not decode.
    static std::shared_ptr<engine::Texture> Load(const std::string& path);
    // Wider than tall: landscape; square photos take the portrait size.
    static engine::Vector2 ThumbSize(const engine::Texture& photo);
};

}  // namespace app
