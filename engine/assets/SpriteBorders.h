#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/math/Vector4.h"

namespace engine {

// Nine-slice borders of sprites, read once per folder from its "borders.json":
// {"panel": [64, 64, 64, 64], ...} as left, bottom, right, top pixels. Sprites not listed
// (or in a folder without the file) have no border; a damaged file is logged and ignored.
class SpriteBorders {
  public:
    Vector4 For(const std::filesystem::path& folder, std::string_view spriteName);
    void Clear() { folders_.clear(); }

  private:
    using Table = std::map<std::string, Vector4, std::less<>>;
    const Table& Load(const std::filesystem::path& folder);

    std::map<std::filesystem::path, Table> folders_;
};

}  // namespace engine
