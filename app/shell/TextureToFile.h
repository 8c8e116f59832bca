#pragma once

#include <memory>
#include <string>

#include "engine/core/Result.h"
#include "engine/render/Texture.h"

namespace app {

// Picture files outside the photo store.
class TextureToFile {
  public:
    // Writes tex as PNG to the path filename.
    static engine::Status SaveTexToFile(const engine::Texture& tex, const std::string& filename);
    // Decodes "<installation data folder>/Save/<filename>"; null when it is missing or does
    // not decode.
    static std::shared_ptr<engine::Texture> LoadTexFromFile(const std::string& filename);
};

}  // namespace app
