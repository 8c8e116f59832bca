#pragma once

#include <memory>
#include <string>

#include "app/scenes/SceneParts.h"
#include "engine/render/Sprite.h"

namespace app::scene_parts {

// A copy of "sprites/<name>" with the same border on every side, for sliced images; the
// loaded sprite, shared through the resource cache, stays as it is.
inline std::shared_ptr<engine::Sprite> SlicedSprite(const std::string& name, float border) {
    std::shared_ptr<engine::Sprite> loaded = Sprite(name);
    if (!loaded)
        return nullptr;
    auto sliced = std::make_shared<engine::Sprite>(*loaded);
    sliced->border = {border, border, border, border};
    return sliced;
}

}  // namespace app::scene_parts
