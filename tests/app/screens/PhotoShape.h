#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/render/TextureSource.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace entry_test {

// The raw image shows as much of its photo as fits the element's shape, from the middle,
// so nothing on screen is squashed or stretched.
inline void ExpectPhotoFillsUnsquashed(engine::RawImage& image, const engine::TextureSource& photo,
                                       const std::string& label) {
    const engine::Rect uv = image.uvRect;
    const engine::Vector2 box = image.GetComponent<engine::RectTransform>()->rect().Size();
    const float shownShape = uv.width * static_cast<float>(photo.width()) /
                             (uv.height * static_cast<float>(photo.height()));
    EXPECT_NEAR(shownShape, box.x / box.y, 1e-3f) << label;
    EXPECT_NEAR(uv.x + uv.width / 2, 0.5f, 1e-5f) << label;
    EXPECT_NEAR(uv.y + uv.height / 2, 0.5f, 1e-5f) << label;
    EXPECT_TRUE(uv.width == 1.0f || uv.height == 1.0f) << label << ": more is cut than needed";
    EXPECT_LE(uv.width, 1.0f) << label;
    EXPECT_LE(uv.height, 1.0f) << label;
}

}  // namespace entry_test
