/*
 * Turns a canvas size into places and sizes for a paged grid of thumbnails, with a title above and
 * buttons below. FrameFor picks one of two constant shapes, Arrange places everything but the page
 * label, and FrameFor then fits that label between grid and buttons. The Frame methods turn photo
 * indices into pages and cells from the columns and rows found here. FitInside and CentreCropUv
 * work on picture proportions alone.
 */
#include "platform/gallery/PickerLayout.h"

#include <algorithm>
#include <cmath>

namespace platform::PickerLayout {
namespace {

// How many cells of that pitch fit into the room, within the bounds.
int Fitting(float room, float side, float gap, int fewest, int most) {
    // n cells take n sides but only n - 1 gaps, so one gap is added to the room: 1020 units with
    // side 320 and gap 30 give 1050 / 350 = 3. The lower bound holds even when fewer cells fit.
    const auto fit = static_cast<int>(std::floor((room + gap) / (side + gap)));
    return std::clamp(fit, fewest, most);
}

// What differs between the portrait and the landscape arrangement.
struct Shape {
    float cellSide;
    float titleBand;  // from the canvas top to the grid
    float titleFromTop;
    engine::Vector2 titleSize;
    int titleFontSize;
    float buttonsFromBottom;
    engine::Vector2 cancelSize;
    float pageButtonSide;
    float pageButtonX;
    int buttonFontSize;
    int labelFontSize;
    float sideMargin;  // left and right of the grid, together
    int fewestColumns, mostColumns, fewestRows, mostRows;
};

constexpr Shape kTall{320, 200, 110, {1000, 150}, 72, 160, {420, 200}, 200,
                      380, 60,  40,  60,          3,  5,   3,          6};
constexpr Shape kWide{300, 160, 80, {1400, 120}, 64, 110, {400, 160}, 160,
                      700, 52,  36, 200,         5,  8,   2,          4};

Frame Arrange(const Shape& shape, engine::Vector2 canvas) {
    Frame f;
    f.cellSide = shape.cellSide;
    const float top = canvas.y / 2.0f;
    const float buttonsY = -canvas.y / 2.0f + shape.buttonsFromBottom;
    f.titleCentre = {0.0f, top - shape.titleFromTop};
    f.titleSize = {std::min(canvas.x - 80.0f, shape.titleSize.x), shape.titleSize.y};
    f.titleFontSize = shape.titleFontSize;
    f.gridTop = top - shape.titleBand;
    // Room for the grid above the buttons and a line for the page.
    const float gridRoom = f.gridTop - (buttonsY + shape.cancelSize.y / 2.0f) - 70.0f;
    f.columns = Fitting(canvas.x - shape.sideMargin, f.cellSide, f.cellGap, shape.fewestColumns,
                        shape.mostColumns);
    // On a 1080 x 1920 canvas gridRoom is 760 + 700 - 70 = 1390, so 1420 / 350 gives 4 rows.
    f.rows = Fitting(gridRoom, f.cellSide, f.cellGap, shape.fewestRows, shape.mostRows);
    f.cancelCentre = {0.0f, buttonsY};
    f.cancelSize = shape.cancelSize;
    f.pageButtonSize = {shape.pageButtonSide, shape.pageButtonSide};
    f.previousCentre = {-shape.pageButtonX, buttonsY};
    f.nextCentre = {shape.pageButtonX, buttonsY};
    f.buttonFontSize = shape.buttonFontSize;
    f.labelFontSize = shape.labelFontSize;
    return f;
}

}  // namespace

int Frame::PageCount(std::size_t photos) const {
    const auto perPage = static_cast<std::size_t>(PhotosPerPage());
    // Rounds up: 13 photos at 12 a page give 24 / 12 = 2.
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
    // Columns spread evenly around x = 0 (-350, 0, 350 for three at pitch 350); rows go down from
    // gridTop.
    return {(static_cast<float>(column) - static_cast<float>(columns - 1) / 2.0f) * pitch,
            gridTop - cellSide / 2.0f - static_cast<float>(row) * pitch};
}

bool IsWide(engine::Vector2 screenSize) {
    return screenSize.x > screenSize.y;
}

Frame FrameFor(engine::Vector2 canvasSize) {
    Frame f = Arrange(IsWide(canvasSize) ? kWide : kTall, canvasSize);
    const float gridBottom =
        f.gridTop - static_cast<float>(f.rows) * (f.cellSide + f.cellGap) + f.cellGap;
    const float buttonsTop = f.cancelCentre.y + f.cancelSize.y / 2.0f;
    f.pageLabelCentre = {0.0f, (gridBottom + buttonsTop) / 2.0f};
    // If the fewest rows are forced into too little room, the grid reaches below the buttons' top
    // and the height stops at 0.
    f.pageLabelSize = {600.0f, std::max(0.0f, gridBottom - buttonsTop - 10.0f)};
    return f;
}

engine::Vector2 FitInside(engine::Vector2 size, engine::Vector2 box) {
    if (size.x <= 0.0f || size.y <= 0.0f)
        return box;
    // The tighter side decides, and a small picture grows as well: 4000 x 3000 in 1000 x 1000
    // scales by 0.25 to 1000 x 750.
    const float scale = std::min(box.x / size.x, box.y / size.y);
    return size * scale;
}

engine::Rect CentreCropUv(engine::Vector2 size, engine::Vector2 box) {
    if (size.x <= 0.0f || size.y <= 0.0f || box.x <= 0.0f || box.y <= 0.0f)
        return {0.0f, 0.0f, 1.0f, 1.0f};
    // Above 1 the picture is wider in shape than the box and loses its sides: 4:3 in a square
    // gives 1.33, so u starts at 0.125 and spans 0.75. Otherwise top and bottom are cut.
    const float wide = (size.x / size.y) / (box.x / box.y);
    if (wide > 1.0f)
        return {(1.0f - 1.0f / wide) / 2.0f, 0.0f, 1.0f / wide, 1.0f};
    return {0.0f, (1.0f - wide) / 2.0f, 1.0f, wide};
}

}  // namespace platform::PickerLayout
