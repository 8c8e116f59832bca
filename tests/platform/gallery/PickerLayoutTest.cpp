#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Rect.h"
#include "platform/gallery/PickerLayout.h"

namespace platform {
namespace {

namespace Layout = PickerLayout;

engine::Rect Around(engine::Vector2 centre, engine::Vector2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

TEST(PickerLayoutTest, PhotosFillPagesInOrder) {
    const struct {
        std::size_t photos;
        int pages;
    } cases[] = {{0, 1}, {1, 1}, {12, 1}, {13, 2}, {24, 2}, {25, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(Layout::PageCount(c.photos), c.pages) << c.photos << " photos";
    EXPECT_EQ(Layout::PageOf(11), 0);
    EXPECT_EQ(Layout::PageOf(12), 1);
    EXPECT_EQ(Layout::CellCentre(13), Layout::CellCentre(1));
}

TEST(PickerLayoutTest, ControlsAreLargeSeparateAndOnTheReferenceFrame) {
    const engine::Rect frame{-540.0f, -960.0f, 1080.0f, 1920.0f};
    std::vector<engine::Rect> controls = {
        Around(Layout::kTitleCentre, Layout::kTitleSize),
        Around(Layout::kCancelCentre, Layout::kCancelSize),
        Around(Layout::kPreviousCentre, Layout::kPageButtonSize),
        Around(Layout::kNextCentre, Layout::kPageButtonSize),
    };
    for (std::size_t i = 0; i < Layout::kPhotosPerPage; ++i)
        controls.push_back(Around(Layout::CellCentre(i), {Layout::kCellSide, Layout::kCellSide}));

    for (std::size_t i = 0; i < controls.size(); ++i) {
        const engine::Rect& a = controls[i];
        EXPECT_GE(a.width, 160.0f) << "control " << i;
        EXPECT_GE(a.height, 160.0f) << "control " << i;
        EXPECT_EQ(frame.Intersection(a), a) << "control " << i << " leaves the frame";
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(a.Overlaps(controls[j])) << "controls " << i << " and " << j;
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

}  // namespace
}  // namespace platform
