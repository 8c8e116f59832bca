#pragma once

#include <cstddef>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace platform {

// Where the picker's parts sit on its canvas, as offsets of their centres from the canvas
// centre (y up), in canvas units. A portrait screen's canvas is at least 1080 × 1920 units, a
// landscape one at least 1920 × 1080: the grid takes as many columns and rows of thumbnails
// as fit between the title and the buttons. Every control is at least 160 units on a side.
namespace PickerLayout {

inline constexpr engine::Vector2 kTallReference{1080.0f, 1920.0f};
inline constexpr engine::Vector2 kWideReference{1920.0f, 1080.0f};

struct Frame {
    int columns = 3;
    int rows = 4;
    float cellSide = 320.0f;
    float cellGap = 30.0f;
    float gridTop = 0.0f;  // y of the grid's top edge

    engine::Vector2 titleCentre;
    engine::Vector2 titleSize;
    int titleFontSize = 72;
    engine::Vector2 pageLabelCentre;
    engine::Vector2 pageLabelSize;
    engine::Vector2 cancelCentre;
    engine::Vector2 cancelSize;
    engine::Vector2 previousCentre;
    engine::Vector2 nextCentre;
    engine::Vector2 pageButtonSize;
    int buttonFontSize = 56;
    int labelFontSize = 40;

    int PhotosPerPage() const { return columns * rows; }
    // How many pages n photos fill (at least one, so an empty picker still has a page).
    int PageCount(std::size_t photos) const;
    int PageOf(std::size_t index) const;
    // The centre of photo index's cell; cells of every page share the same places.
    engine::Vector2 CellCentre(std::size_t index) const;
};

// True for a screen wider than tall: the picker then takes the landscape reference.
bool IsWide(engine::Vector2 screenSize);
// The arrangement for a canvas of that size.
Frame FrameFor(engine::Vector2 canvasSize);

// The largest size of size's shape that fits inside box.
engine::Vector2 FitInside(engine::Vector2 size, engine::Vector2 box);
// The part of a picture of that size that fills box's shape, from its middle, as a UV rect.
engine::Rect CentreCropUv(engine::Vector2 size, engine::Vector2 box);

}  // namespace PickerLayout
}  // namespace platform
