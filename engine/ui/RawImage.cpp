/*
 * Draws one texture as a single tinted quad over the element's rect; without a rect transform it
 * adds nothing.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::Populate(const Canvas& canvas, float alpha, std::vector<DrawQuad>& out) {
    RectTransform* rect = rectTransform();
    if (!rect)
        return;
    out.push_back(LocalQuad(canvas, rect->rect(), uvRect, texture, TintFor(alpha)));
}

}  // namespace engine
