#pragma once

#include <memory>
#include <string>

#include "engine/core/Result.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture;

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextRequest {
    std::string text;
    std::string fontPath;  // a TTF file
    int pixelSize = 36;
    bool bold = false;
    int wrapWidth = 0;                                   // pixels; 0 = no wrapping
    TextAlignment alignment = TextAlignment::UpperLeft;  // of lines within the block
};

struct RasterizedText {
    std::shared_ptr<Texture> texture;  // white glyphs on transparent; tinted when drawn
    Vector2 size;                      // pixels
};

// Turns text into a texture. The platform implements it with its font library; the Text
// element caches the result until its text or style changes.
class TextRasterizer {
  public:
    virtual ~TextRasterizer() = default;
    virtual Result<RasterizedText> Rasterize(const TextRequest& request) = 0;
};

}  // namespace engine
