#pragma once

#include <cstddef>

#include "engine/math/Vector2.h"

namespace platform {

// Where the picker's parts sit on the 1080 × 1920 reference canvas, as offsets of their
// centres from the canvas centre (y up). Every control is at least 220 units on a side, a
// large target for a small finger.
namespace PickerLayout {

inline constexpr int kColumns = 3;
inline constexpr int kRows = 4;
inline constexpr int kPhotosPerPage = kColumns * kRows;
inline constexpr float kCellSide = 320.0f;
inline constexpr float kCellGap = 30.0f;
// The thumbnail inside a cell leaves a frame of the cell's colour around it.
inline constexpr float kThumbnailBox = 296.0f;

inline constexpr engine::Vector2 kTitleCentre{0.0f, 860.0f};
inline constexpr engine::Vector2 kTitleSize{1020.0f, 160.0f};
inline constexpr int kTitleFontSize = 72;

inline constexpr engine::Vector2 kCancelCentre{0.0f, -820.0f};
inline constexpr engine::Vector2 kCancelSize{520.0f, 220.0f};
inline constexpr engine::Vector2 kPreviousCentre{-400.0f, -820.0f};
inline constexpr engine::Vector2 kNextCentre{400.0f, -820.0f};
inline constexpr engine::Vector2 kPageButtonSize{220.0f, 220.0f};
inline constexpr int kButtonFontSize = 64;

// How many pages n photos fill (at least one, so an empty picker still has a page).
int PageCount(std::size_t photos);
int PageOf(std::size_t index);
// The centre of photo index's cell; cells of every page share the same places.
engine::Vector2 CellCentre(std::size_t index);
// The largest size of size's shape that fits inside box.
engine::Vector2 FitInside(engine::Vector2 size, engine::Vector2 box);

}  // namespace PickerLayout
}  // namespace platform
