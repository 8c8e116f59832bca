/*
 * Draws a string as one textured quad. Populate and Measure both build a request and pass it to
 * Rasterized, which keeps the last request with its result and answers an equal one without
 * rasterizing again. The pointer it returns leads into that single cache slot, so it must not be
 * held across a later call with another request.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// These fields decide when the cache is stale; one that RequestFor fills in but this test leaves
// out could change without a new rasterization.
bool SameRequest(const TextRequest& a, const TextRequest& b) {
    return a.text == b.text && a.fontPath == b.fontPath && a.pixelSize == b.pixelSize &&
           a.bold == b.bold && a.wrapWidth == b.wrapWidth && a.alignment == b.alignment;
}

}  // namespace

TextRequest Text::RequestFor(const Rect& area) const {
    TextRequest request;
    request.text = text;
    request.fontPath = fontPath;
    request.pixelSize = fontSize;
    request.bold = bold;
    // Rounded down to whole units: a rect 200.7 wide asks for 200, and width changes within the
    // same unit keep the cached result.
    request.wrapWidth = wrap ? static_cast<int>(std::floor(area.width)) : 0;
    request.alignment = alignment;
    return request;
}

const RasterizedText* Text::Rasterized(const TextRequest& request) {
    if (cachedRequest_ && SameRequest(*cachedRequest_, request))
        return cached_ ? &*cached_ : nullptr;
    Engine* e = engine();
    RenderPipeline* pipeline = e ? e->FindService<RenderPipeline>() : nullptr;
    TextRasterizer* rasterizer = pipeline ? pipeline->textRasterizer() : nullptr;
    if (!rasterizer)
        return nullptr;  // tried again next frame: a rasterizer may be set later
    // Stored before the attempt, so a failure is remembered too: it is logged once, and equal
    // requests then return nullptr without another try.
    cachedRequest_ = request;
    cached_.reset();
    Result<RasterizedText> result = rasterizer->Rasterize(request);
    if (!result) {
        Log::Warning("Text on " + gameObject().name() +
                     " could not be drawn: " + result.ErrorMessage());
        return nullptr;
    }
    cached_ = std::move(*result);
    return &*cached_;
}

std::optional<Vector2> Text::Measure(float width) {
    if (text.empty())
        return Vector2{};
    const RasterizedText* raster = Rasterized(RequestFor({0.0f, 0.0f, width, 0.0f}));
    if (!raster)
        return std::nullopt;
    return raster->size;
}

void Text::Populate(const Canvas& canvas, float alpha, std::vector<DrawQuad>& out) {
    RectTransform* rect = rectTransform();
    if (!rect || text.empty())
        return;
    const Rect area = rect->rect();
    const RasterizedText* raster = Rasterized(RequestFor(area));
    if (!raster || !raster->texture)
        return;
    const Vector2 size = raster->size;
    const Vector2 fraction = AlignmentFraction(alignment);
    // The fraction shares out the free space: a block 60 wide in an area 100 wide starts 20 in at
    // 0.5. A block larger than the area overhangs it.
    const Rect block{area.x + (area.width - size.x) * fraction.x,
                     area.y + (area.height - size.y) * fraction.y, size.x, size.y};
    out.push_back(LocalQuad(canvas, block, {0, 0, 1, 1}, raster->texture, TintFor(alpha)));
}

}  // namespace engine
