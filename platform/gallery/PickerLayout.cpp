#include "platform/gallery/PickerLayout.h"

#include <algorithm>
#include <cmath>

namespace platform::PickerLayout {
namespace {

// How many cells of that pitch fit into the room, within the bounds.
int Fitting(float room, float side, float gap, int fewest, int most) {
    const auto fit = static_cast<int>(std::floor((room + gap) / (side + gap)));
    return std::clamp(fit, fewest, most);
}

Frame TallFrame(engine::Vector2 canvas) {
    Frame f;
    f.cellSide = 320.0f;
    const float top = canvas.y / 2.0f;
    const float bottom = -canvas.y / 2.0f;
    f.titleCentre = {0.0f, top - 110.0f};
    f.titleSize = {std::min(canvas.x - 80.0f, 1000.0f), 150.0f};
    f.titleFontSize = 72;
    f.gridTop = top - 200.0f;
    const float buttonsY = bottom + 160.0f;
    f.columns = Fitting(canvas.x - 60.0f, f.cellSide, f.cellGap, 3, 5);
    f.rows = Fitting(f.gridTop - (buttonsY + 100.0f) - 80.0f, f.cellSide, f.cellGap, 3, 6);
    f.cancelCentre = {0.0f, buttonsY};
    f.cancelSize = {420.0f, 200.0f};
    f.pageButtonSize = {200.0f, 200.0f};
    f.previousCentre = {-380.0f, buttonsY};
    f.nextCentre = {380.0f, buttonsY};
    f.buttonFontSize = 60;
    f.labelFontSize = 40;
    return f;
}

Frame WideFrame(engine::Vector2 canvas) {
    Frame f;
    f.cellSide = 300.0f;
    const float top = canvas.y / 2.0f;
    const float bottom = -canvas.y / 2.0f;
    f.titleCentre = {0.0f, top - 80.0f};
    f.titleSize = {1400.0f, 120.0f};
    f.titleFontSize = 64;
    f.gridTop = top - 160.0f;
    const float buttonsY = bottom + 110.0f;
    f.columns = Fitting(canvas.x - 200.0f, f.cellSide, f.cellGap, 5, 8);
    f.rows = Fitting(f.gridTop - (buttonsY + 80.0f) - 70.0f, f.cellSide, f.cellGap, 2, 4);
    f.cancelCentre = {0.0f, buttonsY};
    f.cancelSize = {400.0f, 160.0f};
    f.pageButtonSize = {160.0f, 160.0f};
    f.previousCentre = {-700.0f, buttonsY};
    f.nextCentre = {700.0f, buttonsY};
    f.buttonFontSize = 52;
    f.labelFontSize = 36;
    return f;
}

}  // namespace

int Frame::PageCount(std::size_t photos) const {
    const auto perPage = static_cast<std::size_t>(PhotosPerPage());
    return std::max(1, static_cast<int>((photos + perPage - 1) / perPage));
}

int Frame::PageOf(std::size_t index) const {
    return static_cast<int>(index / static_cast<std::size_t>(PhotosPerPage()));
}

engine::Vector2 Frame::CellCentre(std::size_t index) const {
    const auto onPage = static_cast<int>(index % static_cast<std::size_t>(PhotosPerPage()));
    const int column = onPage % columns;
    const int row = onPage / columns;
    const float pitch = cellSide + cellGap;
    return {(static_cast<float>(column) - static_cast<float>(columns - 1) / 2.0f) * pitch,
            gridTop - cellSide / 2.0f - static_cast<float>(row) * pitch};
}

bool IsWide(engine::Vector2 screenSize) {
    return screenSize.x > screenSize.y;
}

Frame FrameFor(engine::Vector2 canvasSize) {
    Frame f = IsWide(canvasSize) ? WideFrame(canvasSize) : TallFrame(canvasSize);
    const float gridBottom =
        f.gridTop - static_cast<float>(f.rows) * (f.cellSide + f.cellGap) + f.cellGap;
    const float buttonsTop = f.cancelCentre.y + f.cancelSize.y / 2.0f;
    f.pageLabelCentre = {0.0f, (gridBottom + buttonsTop) / 2.0f};
    f.pageLabelSize = {600.0f, std::max(0.0f, gridBottom - buttonsTop - 10.0f)};
    return f;
}

engine::Vector2 FitInside(engine::Vector2 size, engine::Vector2 box) {
    if (size.x <= 0.0f || size.y <= 0.0f)
        return box;
    const float scale = std::min(box.x / size.x, box.y / size.y);
    return size * scale;
}

engine::Rect CentreCropUv(engine::Vector2 size, engine::Vector2 box) {
    if (size.x <= 0.0f || size.y <= 0.0f || box.x <= 0.0f || box.y <= 0.0f)
        return {0.0f, 0.0f, 1.0f, 1.0f};
    const float wide = (size.x / size.y) / (box.x / box.y);
    if (wide > 1.0f)
        return {(1.0f - 1.0f / wide) / 2.0f, 0.0f, 1.0f / wide, 1.0f};
    return {0.0f, (1.0f - wide) / 2.0f, 1.0f, wide};
}

}  // namespace platform::PickerLayout
