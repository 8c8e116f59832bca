/*
 * Turns press, move and release into brush dabs on rtSource and keeps copies of that canvas for
 * undo and redo. A press first stores the canvas as it stands; moves then paint smoothed curve
 * pieces, or with the ruler only stretch a preview line; the release paints the ruler's line and
 * stores the result. Screen positions are multiplied by textureScale on entry, and the painting
 * methods work in those canvas pixels. Undo and redo move totalHistoryRT through historyRT and
 * blit the chosen copy back.
 */
#include <algorithm>
#include <cmath>

#include "app/drawing/DrawPadParts.h"
#include "app/drawing/EP_DrawPadRT.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"

namespace app {

namespace {

constexpr float kRestingDistance = 0.00001f;

}  // namespace

// KeepForUndo has to run before the stroke paints anything, or the undo copy would already hold
// part of it. Both remembered positions start at the press point, so the first curve piece begins
// exactly there.
void EP_DrawPadRT::OnPressDownDrawPad(engine::Vector2 pos) {
    KeepForUndo();
    previousTouchPos = pos * textureScale;
    previousPreviousTouchPos = previousTouchPos;
    if (RulerIsCurrent()) {
        screenRulerStartPos = previousTouchPos;
        SetRulerPoint(0, screenRulerStartPos);
        SetRulerPoint(1, screenRulerStartPos);
        if (engine::GameObject* ruler = screenRuler.Get())
            ruler->SetActive(true);
    }
}

void EP_DrawPadRT::SetRulerPoint(int index, engine::Vector2 canvasPos) {
    const engine::Camera* camera = engine::Camera::main();
    engine::LineRenderer* line = rulerLine.Get();
    if (!camera || !line)
        return;
    engine::Vector3 world = camera->ScreenToWorldPoint({canvasPos.x, canvasPos.y, 0.0f});
    // Keeps the preview line on the z = 0 plane wherever the camera stands.
    world.z = 0.0f;
    line->SetPosition(index, world);
}

void EP_DrawPadRT::OnDrawing(engine::Vector2 pos) {
    currentTouchPos = pos * textureScale;
    if (RulerIsCurrent()) {
        screenRulerEndPos = currentTouchPos;
        SetRulerPoint(1, screenRulerEndPos);
        return;
    }
    // The first sample of a stroke passes even without movement, so holding still leaves one dab.
    if (isConnectingPaint &&
        engine::Vector2::Distance(currentTouchPos, previousTouchPos) < kRestingDistance)
        return;
    PaintOnPos();
    previousPreviousTouchPos = previousTouchPos;
    previousTouchPos = currentTouchPos;
    isConnectingPaint = true;
}

void EP_DrawPadRT::OnPressUpDrawPad() {
    isConnectingPaint = false;
    if (RulerIsCurrent()) {
        if (engine::GameObject* ruler = screenRuler.Get())
            ruler->SetActive(false);
        // A curve whose control point lies halfway is the straight line, evenly dabbed.
        const int segments =
            static_cast<int>(engine::Vector2::Distance(screenRulerStartPos, screenRulerEndPos));
        ColorThePointOnCurve(screenRulerStartPos, screenRulerEndPos,
                             MidPoint(screenRulerStartPos, screenRulerEndPos), segments);
    }
    // KeepForUndo has already moved totalHistoryRT to the index this copy takes.
    AddToHistoryRT();
}

engine::Vector2 EP_DrawPadRT::MidPoint(engine::Vector2 p1, engine::Vector2 p2) {
    return draw_pad::MidPoint(p1, p2);
}

// Each piece runs between midpoints and bends at the sample between them, so it starts where the
// last one ended. For samples at x = 0, 10 and 20 the first piece covers 0 to 5 in 10 segments,
// the next 5 to 15 in 20, bending at 10.
void EP_DrawPadRT::PaintOnPos() {
    if (!(currentTouchPos == previousTouchPos)) {
        const engine::Vector2 startPos = MidPoint(previousTouchPos, previousPreviousTouchPos);
        const engine::Vector2 endPos = MidPoint(currentTouchPos, previousTouchPos);
        const int segments = static_cast<int>(2.0f * engine::Vector2::Distance(startPos, endPos));
        ColorThePointOnCurve(startPos, endPos, previousTouchPos, segments);
    }
    if (!isConnectingPaint)
        ColorThePoint(currentTouchPos);
}

void EP_DrawPadRT::ColorThePointOnCurve(engine::Vector2 startPos, engine::Vector2 endPos,
                                        engine::Vector2 control1, int segments) {
    draw_pad::ForEachCurvePoint(startPos, endPos, control1, segments,
                                [this](engine::Vector2 point) { ColorThePoint(point); });
}

// The square is placed in canvas pixels with y up, which is the same square as the top-down
// pixel projection at (pos.x - size / 2, textureH - pos.y - size / 2).
void EP_DrawPadRT::ColorThePoint(engine::Vector2 pos) {
    if (!rtSource || !brushTexMat)
        return;
    // With pos.x at 100 and a brush size of 6, the square spans 97 to 103.
    const float half = currentBrushSize * 0.5f;
    engine()->GetService<engine::RenderPipeline>().DrawMaterial(
        *brushTexMat, *rtSource, {pos.x - half, pos.y - half, currentBrushSize, currentBrushSize});
}

void EP_DrawPadRT::ChangeCanvasColorTo(engine::Color newColor) {
    if (!rtSource || !canvasTexMat)
        return;
    canvasTexMat->SetColor("initialValue", newColor);
    engine()->GetService<engine::RenderPipeline>().Blit(nullptr, *rtSource, &*canvasTexMat);
}

void EP_DrawPadRT::ClearCanvas() {
    ChangeCanvasColorTo(canvasColorRaw);
}

// The floor of 1 keeps HistoryLimit() - 1 a valid index and stops AddToHistoryRT from erasing from
// an empty list.
int EP_DrawPadRT::HistoryLimit() const {
    return std::max(1, maxHistoryRT);
}

void EP_DrawPadRT::AddToHistoryRT() {
    if (!rtSource)
        return;
    if (static_cast<int>(historyRT.size()) >= HistoryLimit())
        historyRT.erase(historyRT.begin());
    auto copy = engine::RenderTexture::Create(rtSource->width(), rtSource->height());
    if (!copy)
        return;
    engine()->GetService<engine::RenderPipeline>().Blit(rtSource, *copy.Value());
    historyRT.push_back(copy.Value());
}

// The copy at totalHistoryRT shows the current canvas, so it goes together with the redo copies
// and is taken afresh. With a limit of 3 and copies A, B, C at index 2, C is replaced and the
// index stays 2; the release then drops A and puts the new picture at index 2.
void EP_DrawPadRT::KeepForUndo() {
    if (totalHistoryRT < static_cast<int>(historyRT.size()))
        historyRT.erase(historyRT.begin() + totalHistoryRT, historyRT.end());
    AddToHistoryRT();
    totalHistoryRT = std::min(totalHistoryRT + 1, HistoryLimit() - 1);
}

void EP_DrawPadRT::KeepForRedo() {
    AddToHistoryRT();
}

// Expects an index of 0 or more: a negative one would turn into a huge unsigned number and select
// the newest copy.
void EP_DrawPadRT::ShowHistoryCopy(int index) {
    if (!rtSource || historyRT.empty())
        return;
    const auto& copy = historyRT[std::clamp<std::size_t>(index, 0, historyRT.size() - 1)];
    engine()->GetService<engine::RenderPipeline>().Blit(copy, *rtSource);
}

void EP_DrawPadRT::OnClickUndo() {
    if (historyRT.empty())
        return;
    totalHistoryRT = std::max(totalHistoryRT - 1, 0);
    ShowHistoryCopy(totalHistoryRT);
}

void EP_DrawPadRT::OnClickRedo() {
    if (historyRT.empty())
        return;
    totalHistoryRT = std::min(totalHistoryRT + 1, static_cast<int>(historyRT.size()) - 1);
    ShowHistoryCopy(totalHistoryRT);
}

void EP_DrawPadRT::OnClickClear() {
    ChangeCanvasColorTo(canvasColorRaw);
    // The next press stores the emptied canvas as the first copy, so undo cannot go back past the
    // clearing.
    historyRT.clear();
    totalHistoryRT = 0;
}

}  // namespace app
