#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/drawing/DabBlendTable.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Texture.h"

namespace app {

// The finger-painting layer over the photo. It paints on the processor, into nowTexture, and
// shows the result through the raw image on its own object; each frame that paints uploads
// only the blocks it touched. A stroke ends with one undo capture and a setImageChanged call
// on the component of activityCanvas that takes it. Disabled, it neither reads touches nor
// paints. It owns its canvas and captures, so it is never copied.
class EP_DrawPad : public engine::Component {
    ENGINE_COMPONENT_NOT_COPYABLE(EP_DrawPad)

  public:
    using Object = engine::Handle<engine::GameObject>;
    static constexpr int kMaxHistory = 10;

    // Settings.
    float textureScale = 1.0f;
    engine::Color canvasColorRaw = engine::Color::Clear();
    float rawBrushSize = 6.0f;
    float markerBrushSize = 12.0f;
    int smoothness = 2;

    // Scene references.
    Object toolBox, colorShadow;
    Object btnPen, btnMarker, btnRuler, btnEraser;
    Object screenRuler;
    Object activityCanvas;
    // What a stroke may start on (the photo): a press paints only when the front-most
    // interface element under it is this object or one of its descendants, so presses on the
    // tools, swatches, handle, popups or HUD never do. The pad's own surface is see-through to
    // this test. Unset, a press paints when it hits nothing, or the pad's own object first.
    Object drawSurface;

    // State, from the first frame on.
    float textureW = 0.0f;
    float textureH = 0.0f;
    std::shared_ptr<engine::Texture> texture;
    // Pixel (x, y) is element y * width + x, rows from the bottom.
    std::vector<engine::Color> nowTexture;
    engine::Color currentColor = engine::Color::White();
    engine::Color savedColor;
    float currentBrushSize = 6.0f;
    bool isStartDrawing = false;
    bool isConnectingPaint = false;
    engine::Vector2 currentTouchPos, previousTouchPos, previousPreviousTouchPos;
    engine::Handle<engine::LineRenderer> rulerLine;
    Object currentTool;
    bool isToolBoxOpen = true;
    std::vector<std::shared_ptr<engine::Texture>> texHistory;  // oldest first
    engine::Handle<engine::Component> activity;

    void ChangeCanvasColorTo(engine::Color newColor, engine::Texture& targetTex);
    void ChangeCurrentColorTo(engine::Color newColor);
    // "Pen", "Marker" or "Eraser"; any other name changes nothing.
    void ChangeToolTo(const std::string& toolName);
    // Empties the canvas; the undo history stays.
    void ClearCanvas();
    void UndoStroke();

    void OnClickPen();
    void OnClickMarker();
    void OnClickRuler();
    void OnClickEraser();
    void OnClickColor(engine::GameObject* obj);
    void OnClickClear();
    void OnClickSwitch();

    // A stroke; pos is a screen position in pixels.
    void OnPressDownDrawPad(engine::Vector2 pos);
    void OnDrawing(engine::Vector2 pos);
    void OnPressUpDrawPad();

    // The painting steps of a stroke.
    void PaintOnPos(engine::Texture& targetTex);
    static engine::Vector2 MidPoint(engine::Vector2 p1, engine::Vector2 p2);
    void ColorThePointOnCurve(engine::Vector2 startPos, engine::Vector2 endPos,
                              engine::Vector2 control1, int segments, float radius,
                              engine::Texture& targetTex);
    // One soft round dab: the brush colour at the centre fading to the old pixel at the rim.
    void ColorThePoint(engine::Vector2 pos, float radius, engine::Texture& targetTex);

    void StoreCurrTexture();

    const engine::MethodTable& Methods() const override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    void HandleTouches();
    bool PressStartsStroke(engine::Vector2 pos) const;
    void TellActivity();
    void RestoreColorAfterEraser();
    void WriteWholeCanvas(engine::Texture& targetTex);
    void ShowCanvasTexture();

    draw_pad::DabBlendTable dabBlend_;
    std::vector<engine::Color32> dabBlock_;
};

}  // namespace app
