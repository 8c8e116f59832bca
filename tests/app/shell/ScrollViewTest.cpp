/*
 * Checks how a TextColumn stacks its rows and how a ScrollView moves that column under a drag.
 * ScrollWorld builds the hierarchy anew for each test, rows inside a viewport inside a canvas, and
 * steps the engine so that positions can be read at once. RowTop and the content's rect show the
 * layout, while Drag hands the view a pointer event directly, with no input system in between.
 */
#include <gtest/gtest.h>

#include "app/shell/ScrollView.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineHarness.h"

namespace {

// A 400-unit viewport over a column of ten rows; without a text rasterizer each row is taken
// as one line of 1.4 font sizes (50 units at 36), with gaps between them.
struct ScrollWorld {
    ScrollWorld() {
        engine::GameObject* canvas = h.CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>()->uiScaleMode =
            engine::ScaleMode::ConstantPixelSize;
        engine::GameObject* viewport = engine::GameObject::Create("Viewport", &canvas->transform());
        viewport->AddComponent<engine::RectTransform>()->SetSizeDelta({600, 400});
        scroll = viewport->AddComponent<app::ScrollView>();
        engine::GameObject* rows = engine::GameObject::Create("Rows", &viewport->transform());
        auto* rect = rows->AddComponent<engine::RectTransform>();
        // Stretched along the viewport's top edge with the pivot on top, so anchoredPosition().y
        // is 0 at rest and grows as the content moves up.
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetPivot({0.5f, 1});
        column = rows->AddComponent<app::TextColumn>();
        for (int i = 0; i < 10; ++i) {
            engine::GameObject* row = engine::GameObject::Create("Row", &rows->transform());
            row->AddComponent<engine::RectTransform>();
            auto* text = row->AddComponent<engine::Text>();
            text->text = "row " + std::to_string(i);
            text->fontSize = 36;
            // Rows 0 and 5 are bold, but only row 5 gets the group gap, as nothing precedes row 0.
            text->bold = i % 5 == 0;  // two groups
        }
        scroll->content = rect;
        // The rows and the content link must exist before these frames run.
        h.Step(2);
    }
    void Drag(float dy) {
        engine::PointerEventData data;
        data.delta = {0, dy};
        scroll->OnDrag(data);
    }
    float RowTop(int i) {
        // Rows hang below the column's top at negative y; the sign is turned to give a distance
        // downwards.
        return -scroll->content->transform()
                    .GetChild(i)
                    ->GetComponent<engine::RectTransform>()
                    ->anchoredPosition()
                    .y;
    }

    testing_support::EngineHarness h;
    app::ScrollView* scroll = nullptr;
    app::TextColumn* column = nullptr;
};

TEST(TextColumnTest, RowsStackAtTheirHeightsWithWiderGapsBeforeGroups) {
    ScrollWorld w;
    const float row = 36 * 1.4f;
    EXPECT_FLOAT_EQ(w.RowTop(0), 0.0f);
    EXPECT_FLOAT_EQ(w.RowTop(1), std::ceil(row) + w.column->rowGap);
    EXPECT_FLOAT_EQ(w.RowTop(5) - w.RowTop(4), std::ceil(row) + w.column->groupGap);
    const float height = w.scroll->content->rect().height;
    // Ten rows have nine gaps, eight plain and one before row 5. A row is 36 * 1.4 = 50.4, rounded
    // up to 51.
    EXPECT_FLOAT_EQ(height, 10 * std::ceil(row) + 8 * w.column->rowGap + w.column->groupGap);
}

TEST(ScrollViewTest, AFingerScrollsTheRowsWithinTheirReach) {
    ScrollWorld w;
    // The largest offset is the content height beyond the 400-unit viewport.
    const float reach = w.scroll->content->rect().height - 400.0f;
    ASSERT_GT(reach, 100.0f);
    w.Drag(-50);  // down at the top: nothing above the first row
    EXPECT_EQ(w.scroll->offset(), 0.0f);
    w.Drag(80);
    EXPECT_FLOAT_EQ(w.scroll->offset(), 80.0f);
    EXPECT_FLOAT_EQ(w.scroll->content->anchoredPosition().y, 80.0f);
    w.Drag(10000);
    EXPECT_FLOAT_EQ(w.scroll->offset(), reach) << "the last row stops at the bottom";
    // Counts from the clamped offset, not from the 10080 asked for, so the rows turn back at once.
    w.Drag(-30);
    EXPECT_FLOAT_EQ(w.scroll->offset(), reach - 30.0f);
}

}  // namespace
