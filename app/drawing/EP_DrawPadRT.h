#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace app {

// A drawing pad that paints on the graphics processor: its canvas is a render target, each
// dab draws the brush texture tinted with the brush colour, and full copies of the canvas
// give undo and redo. Pen, ruler (straight lines) and eraser. Nothing is read back to the
// processor. It owns its targets, so it is never copied.
class EP_DrawPadRT : public engine::Component {
    ENGINE_COMPONENT_NOT_COPYABLE(EP_DrawPadRT)

  public:
    using Object = engine::Handle<engine::GameObject>;

    // Settings.
    float textureScale = 1.0f;
    engine::Color canvasColorRaw = engine::Color::White();
    float rawBrushSize = 6.0f;
    float eraserBrushSizeScale = 4.0f;
    engine::ShaderProgram canvasShader = engine::ShaderProgram::FillColor;
    engine::ShaderProgram brushShader = engine::ShaderProgram::TexturedTint;
    std::shared_ptr<const engine::TextureSource> brush;
    // Most canvas copies kept; the scene sets it, at least 1.
    int maxHistoryRT = 0;

    // Scene references.
    Object toolBox, colorShadow;
    Object btnPen, btnRuler, btnEraser;
    Object screenRuler;

    // State, from the first frame on.
    float textureW = 0.0f;
    float textureH = 0.0f;
    engine::Color currentColor = engine::Color::Black();
    engine::Color savedColor;
    float currentBrushSize = 6.0f;
    bool isStartDrawing = false;
    bool isConnectingPaint = false;
    engine::Vector2 currentTouchPos, previousTouchPos, previousPreviousTouchPos;
    engine::Vector2 screenRulerStartPos, screenRulerEndPos;
    std::shared_ptr<engine::RenderTexture> rtSource;
    std::optional<engine::Material> canvasTexMat;
    std::optional<engine::Material> brushTexMat;
    engine::Handle<engine::LineRenderer> rulerLine;
    Object currentTool;
    bool isToolBoxOpen = true;
    std::vector<std::shared_ptr<engine::RenderTexture>> historyRT;  // oldest first
    int totalHistoryRT = 0;                                         // index of the copy on display

    void ChangeCanvasColorTo(engine::Color newColor);
    void ChangeCurrentColorTo(engine::Color newColor);
    // "Pen", "Ruler" or "Eraser"; any other name changes nothing.
    void ChangeToolTo(const std::string& toolName);
    void ClearCanvas();

    void OnClickPen();
    void OnClickRuler();
    void OnClickEraser();
    void OnClickColor(engine::GameObject* obj);
    // Empties the canvas and forgets every copy.
    void OnClickClear();
    void OnClickSwitch();
    void OnClickUndo();
    void OnClickRedo();

    // A stroke; pos is a screen position in pixels.
    void OnPressDownDrawPad(engine::Vector2 pos);
    void OnDrawing(engine::Vector2 pos);
    void OnPressUpDrawPad();

    void PaintOnPos();
    static engine::Vector2 MidPoint(engine::Vector2 p1, engine::Vector2 p2);
    void ColorThePointOnCurve(engine::Vector2 startPos, engine::Vector2 endPos,
                              engine::Vector2 control1, int segments);
    // One brush dab in the square of side currentBrushSize centred on pos (canvas pixels).
    void ColorThePoint(engine::Vector2 pos);

    // The state before a stroke; drops what could have been redone.
    void KeepForUndo();
    void KeepForRedo();
    void AddToHistoryRT();

    const engine::MethodTable& Methods() const override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    bool RulerIsCurrent() const;
    bool EraserIsCurrent() const;
    int HistoryLimit() const;
    void ShowHistoryCopy(int index);
    void SetRulerPoint(int index, engine::Vector2 canvasPos);
};

}  // namespace app
