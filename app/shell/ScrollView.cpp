/*
 * Scrolls a content rect under finger drags and stacks text rows into a column. OnDrag turns
 * pointer movement into an offset and hands it to ScrollTo, which clamps and applies it.
 * TextColumn watches its own width in LateUpdate and runs Arrange when that changes.
 */
#include "app/shell/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {

void ScrollView::OnBeginDrag(const engine::PointerEventData&) {}

void ScrollView::OnDrag(const engine::PointerEventData& data) {
    engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    // Dividing by the canvas scale turns screen movement into canvas units: at scale 2, a drag of
    // 30 scrolls by 15.
    const float scale = canvas ? canvas->rootCanvas()->scaleFactor() : 1.0f;
    // Screen y grows upwards: a finger moving up brings the lower rows into view.
    ScrollTo(offset_ + data.delta.y / std::max(scale, 1e-3f));
}

void ScrollView::ScrollTo(float offset) {
    auto* viewport = GetComponent<engine::RectTransform>();
    engine::RectTransform* rows = content.Get();
    if (!viewport || !rows)
        return;
    // Content 900 high in a 600 viewport can scroll by 300. Shorter content gets 0, which also
    // keeps clamp's bounds in order.
    const float reach = std::max(0.0f, rows->rect().height - viewport->rect().height);
    offset_ = std::clamp(offset, 0.0f, reach);
    rows->SetAnchoredPosition({0.0f, offset_});
}

void ScrollView::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(content);
}

void TextColumn::LateUpdate() {
    auto* column = GetComponent<engine::RectTransform>();
    // The initial -1 makes the first check pass for a width of zero or more. Changed text at the
    // same width needs a call to Arrange.
    if (column && std::fabs(column->rect().width - arrangedWidth_) > 0.5f)
        Arrange();
}

void TextColumn::Arrange() {
    auto* column = GetComponent<engine::RectTransform>();
    if (!column)
        return;
    arrangedWidth_ = column->rect().width;
    float y = 0.0f;
    engine::Transform& rows = transform();
    for (int i = 0; i < rows.childCount(); ++i) {
        engine::GameObject& row = rows.GetChild(i)->gameObject();
        auto* text = row.GetComponent<engine::Text>();
        auto* rect = row.GetComponent<engine::RectTransform>();
        if (!text || !rect || !row.activeSelf())
            continue;
        if (i > 0)
            y += text->bold ? groupGap : rowGap;
        // Without a rasterizer (tests) a row is taken as one line.
        const float height =
            text->Measure(arrangedWidth_).value_or(engine::Vector2{0.0f, text->fontSize * 1.4f}).y;
        // Anchored to both top corners, a row with size delta 0 is as wide as the column. Heights
        // 20 and 30 with a gap of 6 put the second row at -26 and make the column 56 tall.
        rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetSizeDelta({0.0f, std::ceil(height)});
        rect->SetAnchoredPosition({0.0f, -y});
        y += std::ceil(height);
    }
    column->SetSizeDelta({column->sizeDelta().x, y});
}

}  // namespace app
