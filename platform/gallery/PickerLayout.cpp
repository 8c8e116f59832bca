#include "platform/gallery/PickerLayout.h"

#include <algorithm>

namespace platform::PickerLayout {
namespace {

// The top edge of the grid: below the title, with a gap.
constexpr float kGridTop = 740.0f;

}  // namespace

int PageCount(std::size_t photos) {
    return std::max(1, static_cast<int>((photos + kPhotosPerPage - 1) / kPhotosPerPage));
}

int PageOf(std::size_t index) {
    return static_cast<int>(index / kPhotosPerPage);
}

engine::Vector2 CellCentre(std::size_t index) {
    const auto onPage = static_cast<int>(index % kPhotosPerPage);
    const int column = onPage % kColumns;
    const int row = onPage / kColumns;
    const float pitch = kCellSide + kCellGap;
    return {(static_cast<float>(column) - (kColumns - 1) / 2.0f) * pitch,
            kGridTop - kCellSide / 2.0f - static_cast<float>(row) * pitch};
}

engine::Vector2 FitInside(engine::Vector2 size, engine::Vector2 box) {
    if (size.x <= 0.0f || size.y <= 0.0f)
        return box;
    const float scale = std::min(box.x / size.x, box.y / size.y);
    return size * scale;
}

}  // namespace platform::PickerLayout
