/*
 * Places the active children as one row in two passes: the first totals their widths and the gaps,
 * the second moves a cursor from left to right and writes each child's local position.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalLayoutGroup::Arrange() {
    auto* self = GetComponent<RectTransform>();
    if (!self)
        return;
    std::vector<RectTransform*> items;
    for (const auto& child : gameObject().children()) {
        if (!child->activeSelf())
            continue;
        if (auto* rect = child->GetComponent<RectTransform>())
            items.push_back(rect);
    }
    if (items.empty())
        return;
    // Gaps lie only between items: three items at spacing 10 start the sum at 20. The empty check
    // above keeps size() - 1 from wrapping round.
    float rowWidth = spacing * static_cast<float>(items.size() - 1);
    for (RectTransform* item : items)
        rowWidth += item->rect().width;
    const Rect area = self->rect();
    const Rect inner{area.x + paddingLeft, area.y + paddingBottom,
                     area.width - paddingLeft - paddingRight,
                     area.height - paddingTop - paddingBottom};
    const Vector2 fraction = AlignmentFraction(childAlignment);
    // A row wider than the inner area leaves a negative remainder, so at a fraction of 0.5 it
    // overhangs both sides equally.
    float x = inner.x + (inner.width - rowWidth) * fraction.x;
    for (RectTransform* item : items) {
        const Rect r = item->rect();
        const float y = inner.y + (inner.height - r.height) * fraction.y;
        // r is around the pivot, so the pivot sits -r.x in from the left edge.
        Transform& t = item->transform();
        t.SetLocalPosition({x - r.x, y - r.y, t.localPosition().z});
        item->Refresh();
        x += r.width + spacing;
    }
}

}  // namespace engine
