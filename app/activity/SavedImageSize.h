#pragma once

namespace app {

struct SavedImageSize {
    int width = 0;
    int height = 0;
};

// The saved picture: the 1080 x 1920 reference frame scaled to the screen's width, worked out in
// 32-bit floats and truncated, as the capture reads it (so 1117 gives 1116 x 1985).
inline SavedImageSize SavedImageSizeFor(int screenWidth) {
    const float k = static_cast<float>(screenWidth) / 1080.0f;
    const float w = 1080.0f * k;
    const float h = 1920.0f * k;
    return {static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace app
