/*
 * Fills a square table of blend factors by cell offset from a dab's centre, and rebuilds it when
 * the radius changes or a longer reach is asked for.
 */
#include "app/drawing/DabBlendTable.h"

#include <algorithm>

#include "engine/math/Vector2.h"

namespace app::draw_pad {

float DabBlendTable::Factor(int dx, int dy, float radius) {
    const float d = engine::Vector2(static_cast<float>(dx), static_cast<float>(dy)).Magnitude();
    return radius > 0.0f ? std::clamp(d / radius, 0.0f, 1.0f) : 1.0f;
}

void DabBlendTable::Prepare(float radius, int reach) {
    if (radius == radius_ && reach <= reach_)
        return;
    radius_ = radius;
    reach_ = reach;
    // Reach 3 gives 7 cells a side for offsets -3..3, so offset 0 sits at index 3.
    stride_ = 2 * reach + 1;
    factors_.resize(static_cast<std::size_t>(stride_) * stride_);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx)
            factors_[static_cast<std::size_t>(dy + reach) * stride_ + (dx + reach)] =
                Factor(dx, dy, radius);
    }
}

}  // namespace app::draw_pad
