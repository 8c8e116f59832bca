/*
 * Runs a draw pad whose canvas is a render texture. Start makes the two materials and the target,
 * then sets the first brush and canvas colours. Update turns the primary button's press, hold and
 * release into the calls of a stroke, while the button handlers change tool, colour and panel. The
 * brush colour is held in both currentColor and the brush material, so the handlers change it
 * through ChangeCurrentColorTo, which sets the two together.
 */
#include "app/drawing/EP_DrawPadRT.h"

#include "app/drawing/DrawPadParts.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"

namespace app {

void EP_DrawPadRT::Start() {
    // Only a warning: the setting is left as it is and the setup goes on.
    if (maxHistoryRT < 1)
        engine::Log::Warning("EP_DrawPadRT: maxHistoryRT must be at least 1; keeping 1 copy");
    const engine::Vector2 size = draw_pad::CanvasSize(*this, textureScale);
    textureW = size.x;
    textureH = size.y;
    canvasTexMat.emplace(canvasShader);
    brushTexMat.emplace(brushShader);
    auto created =
        engine::RenderTexture::Create(static_cast<int>(textureW), static_cast<int>(textureH));
    if (!created) {
        engine::Log::Error("EP_DrawPadRT: " + created.ErrorMessage());
        // Setup ends here without a target, so the ruler and the starting colours are left
        // untouched.
        return;
    }
    rtSource = created.Value();
    if (auto* surface = GetComponent<engine::RawImage>())
        surface->texture = rtSource;
    brushTexMat->SetTexture("_MainTex", brush);
    if (engine::GameObject* ruler = screenRuler.Get()) {
        ruler->SetActive(false);
        rulerLine = ruler->GetComponent<engine::LineRenderer>();
    }
    // Needs the brush material and rulerLine in place, since it hands the colour to both.
    ChangeCurrentColorTo(engine::Color::Black());
    ChangeCanvasColorTo(canvasColorRaw);
}

// Pointer semantics of the primary button, which the first finger drives too.
void EP_DrawPadRT::Update() {
    const auto& input = engine()->GetService<engine::Input>();
    const engine::Vector2 pos = input.mousePosition();
    const bool held = input.GetMouseButton(0);
    if (input.touchCount() == 1 || held) {
        // One hit of any kind blocks the press, even on the pad's own object. On the press frame
        // OnPressDownDrawPad runs before the first OnDrawing, so the stroke has its starting
        // point.
        if (input.GetMouseButtonDown(0) &&
            engine()->GetService<engine::EventSystem>().RaycastAll(pos).empty()) {
            isStartDrawing = true;
            OnPressDownDrawPad(pos);
        }
        if (held && isStartDrawing)
            OnDrawing(pos);
    }
    // Stands outside the block above because on the release frame the button is no longer held and
    // there may be no touch left.
    if (input.GetMouseButtonUp(0) && isStartDrawing) {
        isStartDrawing = false;
        OnPressUpDrawPad();
    }
}

void EP_DrawPadRT::ChangeCurrentColorTo(engine::Color newColor) {
    currentColor = newColor;
    // Before Start has made the material, only the field and the line take the colour.
    if (brushTexMat)
        brushTexMat->SetColor("_Color", newColor);
    draw_pad::SetLineColor(rulerLine.Get(), newColor);
}

void EP_DrawPadRT::ChangeToolTo(const std::string& toolName) {
    // Pen and Ruler share one size and colour, so switching between them changes just currentTool.
    // Coming from the eraser, both are put back first, while currentTool still says that the
    // eraser was in use.
    if (toolName == "Pen" || toolName == "Ruler") {
        if (EraserIsCurrent()) {
            currentBrushSize = rawBrushSize;
            ChangeCurrentColorTo(savedColor);
        }
        currentTool = toolName == "Pen" ? btnPen : btnRuler;
    } else if (toolName == "Eraser") {
        // The eraser paints with the canvas colour at a scaled size: a raw size of 6 and a scale
        // of 2 would give 12. The colour must be saved before ChangeCurrentColorTo overwrites it,
        // and this branch must not run with the eraser already current, or the canvas colour would
        // be saved; OnClickEraser sees to that.
        currentBrushSize = rawBrushSize * eraserBrushSizeScale;
        savedColor = currentColor;
        ChangeCurrentColorTo(canvasColorRaw);
        currentTool = btnEraser;
    } else {
        // An unknown name leaves the tool, the brush and the look of the buttons as they were.
        return;
    }
    draw_pad::ShowChosenTool(currentTool, {&btnPen, &btnRuler, &btnEraser});
}

// Asks for a live handle first, so having no tool chosen does not count as the ruler even where
// btnRuler is unset.
bool EP_DrawPadRT::RulerIsCurrent() const {
    return currentTool.Get() && currentTool == btnRuler;
}

bool EP_DrawPadRT::EraserIsCurrent() const {
    return currentTool.Get() && currentTool == btnEraser;
}

void EP_DrawPadRT::OnClickPen() {
    if (!(currentTool == btnPen))
        ChangeToolTo("Pen");
}

void EP_DrawPadRT::OnClickRuler() {
    if (!(currentTool == btnRuler))
        ChangeToolTo("Ruler");
}

void EP_DrawPadRT::OnClickEraser() {
    if (!(currentTool == btnEraser))
        ChangeToolTo("Eraser");
}

// Ignored while erasing, when a pick would replace the canvas colour the eraser paints with and be
// overwritten by savedColor on the way back to another tool.
void EP_DrawPadRT::OnClickColor(engine::GameObject* obj) {
    if (!EraserIsCurrent())
        ChangeCurrentColorTo(draw_pad::PickSwatch(colorShadow.Get(), obj));
}

void EP_DrawPadRT::OnClickSwitch() {
    // The slide moves a fixed step from where the panel stands, so flag and position stay in step
    // only while both change together here.
    isToolBoxOpen = !isToolBoxOpen;
    draw_pad::SlideToolBox(toolBox.Get(), isToolBoxOpen);
}

const engine::MethodTable& EP_DrawPadRT::Methods() const {
    // Built once, on the first call, and shared by all instances. A method is found by name in
    // this table only if it is added here or comes from the base table.
    static const engine::MethodTable table = engine::MethodTable(&Component::Methods())
                                                 .Add("ChangeToolTo", &EP_DrawPadRT::ChangeToolTo)
                                                 .Add("ClearCanvas", &EP_DrawPadRT::ClearCanvas)
                                                 .Add("OnClickPen", &EP_DrawPadRT::OnClickPen)
                                                 .Add("OnClickRuler", &EP_DrawPadRT::OnClickRuler)
                                                 .Add("OnClickEraser", &EP_DrawPadRT::OnClickEraser)
                                                 .Add("OnClickColor", &EP_DrawPadRT::OnClickColor)
                                                 .Add("OnClickClear", &EP_DrawPadRT::OnClickClear)
                                                 .Add("OnClickSwitch", &EP_DrawPadRT::OnClickSwitch)
                                                 .Add("OnClickUndo", &EP_DrawPadRT::OnClickUndo)
                                                 .Add("OnClickRedo", &EP_DrawPadRT::OnClickRedo)
                                                 .Add("KeepForUndo", &EP_DrawPadRT::KeepForUndo)
                                                 .Add("KeepForRedo", &EP_DrawPadRT::KeepForRedo);
    return table;
}

void EP_DrawPadRT::VisitReferences(engine::ReferenceVisitor& visitor) {
    // currentTool is visited besides the buttons because it is a separate handle, though it refers
    // to one of them.
    for (Object* object :
         {&toolBox, &colorShadow, &btnPen, &btnRuler, &btnEraser, &screenRuler, &currentTool}) {
        visitor(*object);
    }
    visitor(rulerLine);
}

}  // namespace app
