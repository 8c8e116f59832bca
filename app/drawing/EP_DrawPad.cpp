/*
 * Drives a painting pad from touches and tool buttons. Start finds the owner component, makes the
 * canvas texture and its copy in nowTexture, and fills both with the canvas colour. Update then
 * reads the touches: a press that passes PressStartsStroke opens a stroke, following frames extend
 * it, and the end of the first touch closes it and tells the owner. The tool and colour handlers
 * set currentColor and currentBrushSize, which the next painted sample picks up.
 */
#include "app/drawing/EP_DrawPad.h"

#include <algorithm>

#include "app/drawing/DrawPadParts.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"

namespace app {

namespace {

constexpr const char* kOwnerMethod = "setImageChanged";

// The first component of the object that answers the owner's call, or null.
engine::Component* OwnerOn(const engine::GameObject* object) {
    if (!object)
        return nullptr;
    for (const auto& component : object->components()) {
        if (component->Methods().Find(kOwnerMethod))
            return component.get();
    }
    return nullptr;
}

// Looks at touch 0 alone. A cancelled touch counts as an end, so an interrupted stroke is still
// closed and captured.
bool FirstTouchJustEnded(const engine::Input& input) {
    if (input.touchCount() < 1)
        return false;
    const engine::TouchPhase phase = input.GetTouch(0).phase;
    return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}

}  // namespace

void EP_DrawPad::Start() {
    activity = OwnerOn(activityCanvas.Get());
    if (!activity)
        engine::Log::Warning("EP_DrawPad: nothing on activityCanvas takes setImageChanged");
    const engine::Vector2 size = draw_pad::CanvasSize(*this, textureScale);
    textureW = size.x;
    textureH = size.y;
    auto created = engine::Texture::Create(static_cast<int>(textureW), static_cast<int>(textureH));
    if (!created) {
        engine::Log::Error("EP_DrawPad: " + created.ErrorMessage());
        // The texture stays null here, and the painting, clearing and capture steps test for that
        // before they touch it.
        return;
    }
    texture = created.Value();
    ShowCanvasTexture();
    // Sized from the texture itself, because ColorThePoint refuses to paint when this copy has
    // fewer cells than the texture. It must be filled before the first whole-canvas upload, which
    // takes its pixel count from here.
    nowTexture.assign(static_cast<std::size_t>(texture->width()) * texture->height(),
                      canvasColorRaw);
    ChangeCanvasColorTo(canvasColorRaw, *texture);
    if (engine::GameObject* ruler = screenRuler.Get()) {
        ruler->SetActive(false);
        rulerLine = ruler->GetComponent<engine::LineRenderer>();
    }
    // Comes after rulerLine is found, so that the line takes the starting colour as well.
    ChangeCurrentColorTo(engine::Color::White());
}

void EP_DrawPad::ShowCanvasTexture() {
    if (auto* surface = GetComponent<engine::RawImage>())
        surface->texture = texture;
}

void EP_DrawPad::Update() {
    HandleTouches();
}

// Painting needs exactly one touch. A second finger pauses the stroke without ending it, since
// isStartDrawing stays set, and painting resumes when one touch is left.
void EP_DrawPad::HandleTouches() {
    const auto& input = engine()->GetService<engine::Input>();
    if (input.touchCount() == 0)
        return;
    const engine::Vector2 pos = input.mousePosition();
    if (input.touchCount() == 1) {
        if (input.GetTouch(0).phase == engine::TouchPhase::Began && PressStartsStroke(pos)) {
            isStartDrawing = true;
            OnPressDownDrawPad(pos);
        }
        if (isStartDrawing)
            OnDrawing(pos);
    }
    // Tested after the drawing step, so the position where the finger lifts is painted before the
    // capture is taken.
    if (FirstTouchJustEnded(input) && isStartDrawing) {
        isStartDrawing = false;
        OnPressUpDrawPad();
        TellActivity();
    }
}

bool EP_DrawPad::PressStartsStroke(engine::Vector2 pos) const {
    const auto& events = engine()->GetService<engine::EventSystem>();
    const std::vector<engine::RaycastResult> hits = events.RaycastAll(pos);
    const engine::GameObject* surface = drawSurface.Get();
    if (!surface)
        return hits.empty() || hits.front().gameObject.Get() == &gameObject();
    // The pad's own hits are passed over wherever they stand in the list; the first other hit
    // counts as the front-most, which relies on the hits being ordered front to back.
    const auto front = std::find_if(
        hits.begin(), hits.end(),
        [this](const engine::RaycastResult& hit) { return hit.gameObject.Get() != &gameObject(); });
    // Nothing but the pad itself lies under the press, so it is not on the photo.
    if (front == hits.end())
        return false;
    const engine::GameObject* target = front->gameObject.Get();
    return target && target->transform().IsChildOf(&surface->transform());
}

void EP_DrawPad::TellActivity() {
    if (engine::Component* owner = activity.Get())
        owner->CallMethod(kOwnerMethod);
}

void EP_DrawPad::ChangeCurrentColorTo(engine::Color newColor) {
    currentColor = newColor;
    draw_pad::SetLineColor(rulerLine.Get(), newColor);
}

void EP_DrawPad::ChangeToolTo(const std::string& toolName) {
    if (toolName == "Pen") {
        // Must run before currentTool changes, because it looks there to learn whether the eraser
        // was in use.
        RestoreColorAfterEraser();
        currentBrushSize = rawBrushSize;
        currentTool = btnPen;
    } else if (toolName == "Marker") {
        RestoreColorAfterEraser();
        currentBrushSize = markerBrushSize;
        currentTool = btnMarker;
    } else if (toolName == "Eraser") {
        // Erasing is painting with the canvas colour, so the brush colour is put aside first.
        // Entering this branch with the eraser already current would save the canvas colour
        // instead; OnClickEraser keeps that from happening. The colour is set directly, which
        // leaves the ruler line as it was.
        savedColor = currentColor;
        currentColor = canvasColorRaw;
        currentBrushSize = markerBrushSize;
        currentTool = btnEraser;
    } else {
        return;
    }
    draw_pad::ShowChosenTool(currentTool, {&btnPen, &btnMarker, &btnRuler, &btnEraser});
}

// The handle must resolve as well as match, so an empty currentTool does not pass for the eraser
// when btnEraser is unset too.
void EP_DrawPad::RestoreColorAfterEraser() {
    if (currentTool.Get() && currentTool == btnEraser)
        currentColor = savedColor;
}

void EP_DrawPad::OnClickPen() {
    if (!(currentTool == btnPen))
        ChangeToolTo("Pen");
}

void EP_DrawPad::OnClickMarker() {
    if (!(currentTool == btnMarker))
        ChangeToolTo("Marker");
}

void EP_DrawPad::OnClickRuler() {
    if (!(currentTool == btnRuler))
        ChangeToolTo("Ruler");
}

void EP_DrawPad::OnClickEraser() {
    if (!(currentTool == btnEraser))
        ChangeToolTo("Eraser");
}

// While erasing, currentColor holds the canvas colour. A pick would turn the eraser into a brush
// and then be lost when the saved colour comes back.
void EP_DrawPad::OnClickColor(engine::GameObject* obj) {
    if (currentTool.Get() && currentTool == btnEraser)
        return;
    ChangeCurrentColorTo(draw_pad::PickSwatch(colorShadow.Get(), obj));
}

// Steps back through the captures; ClearCanvas is the method that empties the canvas.
void EP_DrawPad::OnClickClear() {
    UndoStroke();
}

void EP_DrawPad::OnClickSwitch() {
    // Flipped before the slide, which expects the new state. The flag starts as true, so the panel
    // has to be laid out in its open position: the first click moves it down.
    isToolBoxOpen = !isToolBoxOpen;
    draw_pad::SlideToolBox(toolBox.Get(), isToolBoxOpen);
}

const engine::MethodTable& EP_DrawPad::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(&Component::Methods())
                                                 .Add("ChangeToolTo", &EP_DrawPad::ChangeToolTo)
                                                 .Add("ClearCanvas", &EP_DrawPad::ClearCanvas)
                                                 .Add("UndoStroke", &EP_DrawPad::UndoStroke)
                                                 .Add("OnClickPen", &EP_DrawPad::OnClickPen)
                                                 .Add("OnClickMarker", &EP_DrawPad::OnClickMarker)
                                                 .Add("OnClickRuler", &EP_DrawPad::OnClickRuler)
                                                 .Add("OnClickEraser", &EP_DrawPad::OnClickEraser)
                                                 .Add("OnClickColor", &EP_DrawPad::OnClickColor)
                                                 .Add("OnClickClear", &EP_DrawPad::OnClickClear)
                                                 .Add("OnClickSwitch", &EP_DrawPad::OnClickSwitch);
    return table;
}

void EP_DrawPad::VisitReferences(engine::ReferenceVisitor& visitor) {
    // currentTool is a handle of its own beside the button it equals, so it is visited too. A
    // handle added to the class needs a place here for visitors to see it.
    for (Object* object : {&toolBox, &colorShadow, &btnPen, &btnMarker, &btnRuler, &btnEraser,
                           &screenRuler, &activityCanvas, &drawSurface, &currentTool}) {
        visitor(*object);
    }
    visitor(rulerLine);
    visitor(activity);
}

}  // namespace app
