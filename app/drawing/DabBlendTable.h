#pragma once

#include <vector>

namespace app::draw_pad {

// The blend factors of a soft round dab by offset (dx, dy) from its block's centre cell: the
// distance over the radius, clamped to 0..1 (1 for a radius of 0 or less). Made once per
// radius, so that painting a dab takes no square root per pixel.
class DabBlendTable {
  public:
    // Makes the table for radius, covering offsets up to reach in each direction, unless the
    // one it holds does already (a table only grows for the radius it has).
    void Prepare(float radius, int reach);
    // The factors of row dy; index them with dx in -reach..reach.
    const float* Row(int dy) const {
        return factors_.data() + static_cast<std::ptrdiff_t>(dy + reach_) * stride_ + reach_;
    }

    // One factor, worked out in full: what the table holds.
    static float Factor(int dx, int dy, float radius);

  private:
    float radius_ = 0.0f;
    int reach_ = -1;
    int stride_ = 0;
    std::vector<float> factors_;
};

}  // namespace app::draw_pad
