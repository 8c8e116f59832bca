/*
 * Turns the touch samples of a stroke into soft dabs on the canvas. A press sets the older
 * samples; OnDrawing then paints a curve between the midpoints of neighbouring samples, with the
 * middle sample as control point, so one curve starts where the last ended. Dabs are blended into
 * nowTexture and their blocks sent to the texture, with one Apply per sample. The release captures
 * the result and tells the owner.
 */
#include <algorithm>
#include <cmath>

#include "app/drawing/DabRow.h"
#include "app/drawing/DrawPadParts.h"
#include "app/drawing/EP_DrawPad.h"
#include "engine/core/Log.h"

namespace app {

namespace {

// A finger that moved less than this since the last sample is at rest.
constexpr float kRestingDistance = 0.00001f;

}  // namespace

void EP_DrawPad::OnPressDownDrawPad(engine::Vector2 pos) {
    previousTouchPos = pos * textureScale;
    // Both older samples start at the press, so their midpoint, where the first curve begins, is
    // the press point itself.
    previousPreviousTouchPos = previousTouchPos;
}

void EP_DrawPad::OnDrawing(engine::Vector2 pos) {
    currentTouchPos = pos * textureScale;
    if (currentTool.Get() && currentTool == btnRuler)
        return;
    // The first sample of a stroke passes even without movement, so a plain tap leaves a dab.
    if (isConnectingPaint &&
        engine::Vector2::Distance(currentTouchPos, previousTouchPos) < kRestingDistance)
        return;
    if (texture)
        PaintOnPos(*texture);
    // The samples shift after painting, which needs all three. isConnectingPaint is also set late,
    // so that the first sample still gets its single dab.
    previousPreviousTouchPos = previousTouchPos;
    previousTouchPos = currentTouchPos;
    isConnectingPaint = true;
}

void EP_DrawPad::OnPressUpDrawPad() {
    isConnectingPaint = false;
    StoreCurrTexture();
    TellActivity();
}

engine::Vector2 EP_DrawPad::MidPoint(engine::Vector2 p1, engine::Vector2 p2) {
    return draw_pad::MidPoint(p1, p2);
}

void EP_DrawPad::PaintOnPos(engine::Texture& targetTex) {
    // Sizes 6 and 7 both give radius 3.
    const float radius = std::trunc(currentBrushSize * 0.5f);
    if (!(currentTouchPos == previousTouchPos)) {
        const engine::Vector2 startPos = MidPoint(previousTouchPos, previousPreviousTouchPos);
        const engine::Vector2 endPos = MidPoint(currentTouchPos, previousTouchPos);
        // With samples at x 10, 20 and 30 on one row, the curve runs from 15 to 25; distance 10 at
        // smoothness 2 makes 20 dabs, half a pixel apart. A distance below 1 truncates to none.
        const int segments =
            smoothness * static_cast<int>(engine::Vector2::Distance(startPos, endPos));
        ColorThePointOnCurve(startPos, endPos, previousTouchPos, segments, radius, targetTex);
    }
    if (!isConnectingPaint)
        ColorThePoint(currentTouchPos, radius, targetTex);
    targetTex.Apply();
}

void EP_DrawPad::ColorThePointOnCurve(engine::Vector2 startPos, engine::Vector2 endPos,
                                      engine::Vector2 control1, int segments, float radius,
                                      engine::Texture& targetTex) {
    draw_pad::ForEachCurvePoint(startPos, endPos, control1, segments, [&](engine::Vector2 point) {
        ColorThePoint(point, radius, targetTex);
    });
}

// The blend of each cell comes from the radius' table; the block lies inside the canvas by
// its clamped corners, so the rows are walked with no test per pixel, and each pixel's bytes
// are made in the same pass that blends it.
void EP_DrawPad::ColorThePoint(engine::Vector2 pos, float radius, engine::Texture& targetTex) {
    const float width = static_cast<float>(targetTex.width());
    const float height = static_cast<float>(targetTex.height());
    // At x 2 with radius 3 the block spans 0 to 5, so w is 5 instead of 6. A dab wholly off the
    // canvas, or of radius 0, collapses to an empty block and is left out.
    const engine::Vector2 lower{std::clamp(pos.x - radius, 0.0f, width),
                                std::clamp(pos.y - radius, 0.0f, height)};
    const engine::Vector2 upper{std::clamp(pos.x + radius, 0.0f, width),
                                std::clamp(pos.y + radius, 0.0f, height)};
    const int w = static_cast<int>(upper.x - lower.x);
    const int h = static_cast<int>(upper.y - lower.y);
    if (w <= 0 || h <= 0)
        return;
    const int x0 = static_cast<int>(lower.x);
    const int y0 = static_cast<int>(lower.y);
    const std::size_t canvasWidth = static_cast<std::size_t>(targetTex.width());
    if (nowTexture.size() < canvasWidth * static_cast<std::size_t>(targetTex.height())) {
        engine::Log::Error("EP_DrawPad: the canvas copy is smaller than the texture painted");
        return;
    }
    // Offsets count from cell (w / 2, h / 2) of the block, so half the longer side is reach
    // enough: a block 6 wide uses -3..2.
    dabBlend_.Prepare(radius, std::max(w, h) / 2);
    dabBlock_.resize(static_cast<std::size_t>(w) * h);
    for (int i = 0; i < h; ++i) {
        const std::size_t row = static_cast<std::size_t>(y0 + i) * canvasWidth + x0;
        // Row points at offset 0; stepping back w / 2 makes element j the factor of offset j - w /
        // 2, in line with pixel j.
        draw_pad::BlendDabRow(std::span(nowTexture).subspan(row, w),
                              dabBlend_.Row(i - h / 2) - w / 2, currentColor,
                              &dabBlock_[static_cast<std::size_t>(i) * w]);
    }
    targetTex.SetPixels(x0, y0, w, h, dabBlock_);
}

}  // namespace app
