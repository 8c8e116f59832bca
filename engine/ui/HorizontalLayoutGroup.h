#pragma once

#include "engine/core/Component.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

// Lines up the active children left to right at their own sizes, spacing apart, inside the
// element's rect less the padding; the row as a whole is placed by childAlignment. Inactive
// children take no room, so showing or hiding one re-flows the row.
class HorizontalLayoutGroup : public Component {
    ENGINE_COMPONENT(HorizontalLayoutGroup)

  public:
    float spacing = 0.0f;
    float paddingLeft = 0.0f;
    float paddingRight = 0.0f;
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    TextAlignment childAlignment = TextAlignment::MiddleCenter;

    // Moves the children; the canvas calls it when it lays itself out.
    void Arrange();
};

}  // namespace engine
