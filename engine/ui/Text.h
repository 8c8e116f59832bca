#pragma once

#include <optional>
#include <string>

#include "engine/render/TextRasterizer.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A string drawn inside the element's rect. The text is rasterized through the render
// pipeline's text rasterizer at fontSize canvas units and kept until the string or its
// style changes; the colour tints the result without a new rasterization. With no
// rasterizer the element draws nothing.
class Text : public Graphic {
    ENGINE_COMPONENT(Text)

  public:
    std::string text;
    std::string fontPath;
    int fontSize = 36;
    bool bold = false;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = true;  // break lines at the rect's width

    void Populate(const Canvas& canvas, float alpha, std::vector<DrawQuad>& out) override;
    // The size the text takes when drawn in a rect of that width, in canvas units; nullopt
    // without a rasterizer. Drawing at the same width reuses the result.
    std::optional<Vector2> Measure(float width);

  private:
    TextRequest RequestFor(const Rect& area) const;
    const RasterizedText* Rasterized(const TextRequest& request);

    std::optional<TextRequest> cachedRequest_;
    std::optional<RasterizedText> cached_;
};

}  // namespace engine
