/*
 * Checks the picker's layout arithmetic without opening a picker. A frame is computed from a
 * canvas size, and its grid, paging and control positions are then compared with expected counts
 * or tested for overlap and for leaving the canvas. The last two tests cover the two ways to place
 * a photo in a box: shrinking or growing it to fit whole, and cropping its middle to fill the box.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "platform/gallery/PickerLayout.h"

namespace platform {
namespace {

namespace Layout = PickerLayout;

// The frame gives centres while Rect starts at a corner, so half the size is taken off on each
// axis.
engine::Rect Around(engine::Vector2 centre, engine::Vector2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

// Canvas sizes of portrait and landscape phones and tablets under the picker's references.
const struct {
    const char* name;
    engine::Vector2 canvas;
    int columns;
    int rows;
} kCanvases[] = {
    {"portrait phone", {1080, 1920}, 3, 4},   {"tall phone", {1080, 2340}, 3, 5},
    {"portrait tablet", {1440, 1920}, 4, 4},  {"landscape phone", {1920, 1080}, 5, 2},
    {"landscape tablet", {1920, 1440}, 5, 3},
};

TEST(PickerLayoutTest, TheGridTakesTheColumnsAndRowsThatFitTheScreen) {
    for (const auto& c : kCanvases) {
        const Layout::Frame frame = Layout::FrameFor(c.canvas);
        EXPECT_EQ(frame.columns, c.columns) << c.name;
        EXPECT_EQ(frame.rows, c.rows) << c.name;
    }
}

TEST(PickerLayoutTest, PhotosFillPagesInOrder) {
    const Layout::Frame frame = Layout::FrameFor({1080, 1920});
    // This canvas holds 3 x 4 = 12 photos a page, so the cases sit on both sides of 12 and 24. No
    // photos still make one page.
    const struct {
        std::size_t photos;
        int pages;
    } cases[] = {{0, 1}, {1, 1}, {12, 1}, {13, 2}, {24, 2}, {25, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(frame.PageCount(c.photos), c.pages) << c.photos << " photos";
    EXPECT_EQ(frame.PageOf(11), 0);
    EXPECT_EQ(frame.PageOf(12), 1);
    // Cell positions repeat on each page: photo 13 is the second on page 1, in the same place as
    // photo 1 on page 0.
    EXPECT_EQ(frame.CellCentre(13), frame.CellCentre(1));
}

TEST(PickerLayoutTest, ControlsAreLargeSeparateAndOnTheCanvas) {
    for (const auto& c : kCanvases) {
        SCOPED_TRACE(c.name);
        const Layout::Frame f = Layout::FrameFor(c.canvas);
        // Positions are measured from the middle of the canvas, so a 1080 x 1920 canvas starts at
        // (-540, -960).
        const engine::Rect canvas{-c.canvas.x / 2, -c.canvas.y / 2, c.canvas.x, c.canvas.y};
        std::vector<engine::Rect> controls = {
            Around(f.titleCentre, f.titleSize),     Around(f.pageLabelCentre, f.pageLabelSize),
            Around(f.cancelCentre, f.cancelSize),   Around(f.previousCentre, f.pageButtonSize),
            Around(f.nextCentre, f.pageButtonSize),
        };
        // Only a full first page is added, since the cells of later pages lie in the same places
        // and would overlap these.
        for (int i = 0; i < f.PhotosPerPage(); ++i)
            controls.push_back(
                Around(f.CellCentre(static_cast<std::size_t>(i)), {f.cellSide, f.cellSide}));
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const engine::Rect& a = controls[i];
            if (i > 1) {  // the title and the page line are texts, not controls
                EXPECT_GE(a.width, 160.0f) << "control " << i;
                EXPECT_GE(a.height, 160.0f) << "control " << i;
            }
            EXPECT_GE(a.height, 40.0f) << "control " << i;
            // The part shared with the canvas equals the control itself only when no edge sticks
            // out.
            EXPECT_EQ(canvas.Intersection(a), a) << "control " << i << " leaves the canvas";
            // Starting at i + 1 compares each pair once and never a control with itself.
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(a.Overlaps(controls[j])) << "controls " << i << " and " << j;
        }
    }
}

TEST(PickerLayoutTest, FitInsideKeepsTheShape) {
    const engine::Vector2 box{296.0f, 296.0f};
    const struct {
        engine::Vector2 size;
        engine::Vector2 expected;
    } cases[] = {
        {{640.0f, 480.0f}, {296.0f, 222.0f}}, {{480.0f, 640.0f}, {222.0f, 296.0f}},
        {{500.0f, 500.0f}, {296.0f, 296.0f}}, {{20.0f, 10.0f}, {296.0f, 148.0f}},
        {{0.0f, 0.0f}, {296.0f, 296.0f}},
    };
    for (const auto& c : cases) {
        const engine::Vector2 fitted = Layout::FitInside(c.size, box);
        EXPECT_FLOAT_EQ(fitted.x, c.expected.x) << c.size.x << " × " << c.size.y;
        EXPECT_FLOAT_EQ(fitted.y, c.expected.y) << c.size.x << " × " << c.size.y;
    }
}

TEST(PickerLayoutTest, CentreCropTakesTheMiddleInTheBoxShape) {
    const struct {
        engine::Vector2 size;
        engine::Vector2 box;
        engine::Rect uv;
    } cases[] = {
        {{400, 200}, {1, 1}, {0.25f, 0.0f, 0.5f, 1.0f}},
        {{200, 400}, {1, 1}, {0.0f, 0.25f, 1.0f, 0.5f}},
        {{300, 300}, {1, 1}, {0.0f, 0.0f, 1.0f, 1.0f}},
        {{400, 300}, {4, 3}, {0.0f, 0.0f, 1.0f, 1.0f}},
        {{0, 0}, {1, 1}, {0.0f, 0.0f, 1.0f, 1.0f}},
    };
    // The result is a part of the texture in fractions of its size. For 400 x 200 in a square box,
    // 200 of the 400 columns are kept, a width of 0.5, and the rest is split evenly, so x is 0.25.
    // An empty size gives the full texture, which avoids a division by zero.
    for (const auto& c : cases) {
        const engine::Rect uv = Layout::CentreCropUv(c.size, c.box);
        EXPECT_NEAR(uv.x, c.uv.x, 1e-5f) << c.size.x << " × " << c.size.y;
        EXPECT_NEAR(uv.y, c.uv.y, 1e-5f) << c.size.x << " × " << c.size.y;
        EXPECT_NEAR(uv.width, c.uv.width, 1e-5f) << c.size.x << " × " << c.size.y;
        EXPECT_NEAR(uv.height, c.uv.height, 1e-5f) << c.size.x << " × " << c.size.y;
    }
}

}  // namespace
}  // namespace platform
