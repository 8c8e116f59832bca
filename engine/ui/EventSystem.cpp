/*
 * Turns the touches of a frame into calls on pointer handlers. ProcessFrame keeps one Pointer per
 * finger from its beginning to its end, finds what lies under it with PressTarget and passes it to
 * Press, Move or Release. Press chooses the objects that later receive the drag, release and
 * click, so it has to come first for a finger. Those objects are held as handles and looked up
 * again between calls, because handlers may destroy them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EventDispatch.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenGeometry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TouchShape.h"

namespace engine {

namespace {

// A touch shape this much nearer than the front element still counts as behind it: shapes
// on the canvas plane belong to the interface's order.
constexpr float kSamePlane = 1e-3f;

int SiblingIndexOf(const GameObject& object) {
    return object.transform().GetSiblingIndex();
}

}  // namespace

// The callback captures this, so the event system must stay at the same address while the
// connection lives.
EventSystem::EventSystem(Engine& engine)
    : engine_(engine),
      stage_(engine.OnStage(FrameStage::EventSystem, [this] { ProcessFrame(); })) {}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    struct Hit {
        RaycastResult result;
        int canvasOrder;
    };
    std::vector<Hit> hits;
    // Counts the root canvases in the order they are found, to break ties between canvases of
    // equal sortingOrder.
    int canvasOrder = 0;
    for (Canvas* canvas : engine_.FindObjectsOfType<Canvas>()) {
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas())
            continue;
        // The corners tested below come from the rect transforms, which must be current before the
        // walk.
        canvas->UpdateLayout();
        const Camera* camera = canvas->renderCamera();
        WalkCanvas(*canvas, [&](Graphic& graphic, const GraphicState& state) {
            RectTransform* rect = graphic.rectTransform();
            // The flag and clip tests come before the corner test, which has to project the rect
            // to the screen.
            if (!graphic.raycastTarget || !state.blocksRaycasts || !rect)
                return;
            if (state.clip && !state.clip->Contains(screenPoint))
                return;
            if (!QuadContains(ScreenCorners(*canvas, *rect), screenPoint))
                return;
            const Vector3 pivot = graphic.transform().position();
            RaycastResult r;
            r.gameObject = &graphic.gameObject();
            r.depth = state.depth;
            r.siblingIndex = SiblingIndexOf(graphic.gameObject());
            r.sortingOrder = canvas->sortingOrder;
            // The depth is taken at the graphic's pivot, not at the touched point, and
            // worldPosition is then found at that same depth. Without a camera the distance is 0
            // and world units are pixels.
            r.distance = camera ? camera->WorldToScreenPoint(pivot).z : 0.0f;
            r.screenPosition = screenPoint;
            r.worldPosition =
                camera ? camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, r.distance})
                       : Vector3{screenPoint.x, screenPoint.y, 0.0f};
            hits.push_back({r, canvasOrder});
        });
        ++canvasOrder;
    }
    // Cameras draw canvases by sorting order, then hierarchy order; later draws are in front.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.result.sortingOrder != b.result.sortingOrder)
            return a.result.sortingOrder > b.result.sortingOrder;
        if (a.canvasOrder != b.canvasOrder)
            return a.canvasOrder > b.canvasOrder;
        // Within one canvas the graphic visited last was drawn last, so the highest depth comes
        // first.
        return a.result.depth > b.result.depth;
    });
    std::vector<RaycastResult> results;
    for (Hit& h : hits)
        results.push_back(std::move(h.result));
    return results;
}

std::vector<RaycastResult> EventSystem::RaycastTouchShapes(Vector2 screenPoint) const {
    std::vector<RaycastResult> results;
    const Camera* camera = Camera::main();
    if (!camera)
        return results;
    // The ray runs from the point at depth 0 towards the same screen point at depth 1.
    const Vector3 origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    const Vector3 direction =
        camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 1.0f}) - origin;
    for (TouchShape* shape : engine_.FindObjectsOfType<TouchShape>()) {
        if (!shape->isActiveAndEnabled())
            continue;
        const std::optional<float> distance = shape->Raycast(origin, direction);
        if (!distance)
            continue;
        RaycastResult r;
        r.gameObject = &shape->gameObject();
        r.siblingIndex = SiblingIndexOf(shape->gameObject());
        r.distance = *distance;
        r.screenPosition = screenPoint;
        // The distance is a world length, so the direction is normalized before it is scaled.
        r.worldPosition = origin + direction.Normalized() * *distance;
        r.isTouchShape = true;
        results.push_back(r);
    }
    std::stable_sort(
        results.begin(), results.end(),
        [](const RaycastResult& a, const RaycastResult& b) { return a.distance < b.distance; });
    return results;
}

// With an element at distance 90, a shape at 89.9995 loses to it, since it is not below 89.999,
// while a shape at 80 wins. Shapes that win do so over all elements, whatever their sorting order.
RaycastResult EventSystem::PressTarget(Vector2 screenPoint) const {
    const std::vector<RaycastResult> elements = RaycastAll(screenPoint);
    const std::vector<RaycastResult> shapes = RaycastTouchShapes(screenPoint);
    if (!shapes.empty() &&
        (elements.empty() || shapes.front().distance < elements.front().distance - kSamePlane))
        return shapes.front();
    if (!elements.empty())
        return elements.front();
    // A miss still reports where it was, with no object set.
    RaycastResult none;
    none.screenPosition = screenPoint;
    return none;
}

void EventSystem::ProcessFrame() {
    const Input& input = engine_.GetService<Input>();
    std::vector<int> seen;
    for (const Touch& touch : input.touches()) {
        seen.push_back(touch.fingerId);
        const bool began = touch.phase == TouchPhase::Began;
        // A finger that was not seen to begin has no press to continue, so its later phases are
        // ignored.
        if (!began && !pointers_.contains(touch.fingerId))
            continue;
        // Map entries do not move when others are added, so this reference holds until the erase
        // below.
        Pointer& pointer = pointers_[touch.fingerId];
        pointer.data.pointerId = touch.fingerId;
        pointer.data.delta = touch.deltaPosition;
        pointer.data.position = touch.position;
        // A still touch keeps its last hit: only the drag handlers would see a new one, and a
        // finger held on the photo would cost a raycast every frame.
        if (touch.phase != TouchPhase::Stationary)
            pointer.data.pointerCurrentRaycast = PressTarget(touch.position);
        switch (touch.phase) {
            case TouchPhase::Began:
                Press(pointer);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                Move(pointer);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                // The hit was refreshed above for this position, so Release compares the press
                // with what lies under the finger as it lifts. A canceled touch gets its up and
                // end-drag calls but no click. The entry is erased afterwards because pointer
                // refers into it.
                Release(pointer, touch.phase == TouchPhase::Ended);
                pointers_.erase(touch.fingerId);
                break;
        }
    }
    // Touches that vanished without an end (the input was reset) release quietly.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (std::find(seen.begin(), seen.end(), it->first) == seen.end()) {
            Release(it->second, false);
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }
}

void EventSystem::Press(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    // Rebuilding the whole struct clears what an earlier press of the same finger left behind. The
    // new value is complete before it is assigned, so it can read from data itself.
    data = PointerEventData{data.pointerId,
                            data.position,
                            {},
                            data.position,
                            1,
                            false,
                            {},
                            {},
                            data.pointerCurrentRaycast,
                            data.pointerCurrentRaycast};
    pointer.eligibleForClick = true;
    GameObject* target = data.pointerCurrentRaycast.gameObject.Get();
    // Pressing anything outside the selected object drops the selection, and so does pressing
    // empty space, where FindHandler returns null. Pressing a child of the selected object keeps
    // it, since the search climbs to the nearest Selectable.
    if (FindHandler<Selectable>(target) != selected_.Get())
        selected_.Reset();
    GameObject* pressed = FindHandler<IPointerDownHandler>(target);
    ExecuteOn<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that handles clicks but not presses must still be remembered, or Release would
    // have nothing to match the click against.
    if (!pressed)
        pressed = FindHandler<IPointerClickHandler>(target);
    // Set after the down handlers have run, so they do not yet see the pressed or dragged object
    // in data.
    data.pointerPress = pressed;
    data.pointerDrag = FindHandler<IDragHandler>(target);
}

void EventSystem::Move(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    GameObject* dragged = data.pointerDrag.Get();
    // With nothing to drag, movement leaves the press alone, and the finger may wander and still
    // click if it lifts over the same click handler.
    if (!dragged)
        return;
    // The distance is measured from the press position, not from the last frame, so slow movement
    // adds up: 6 pixels across and 8 down make 10 and start a drag at the default threshold.
    if (!data.dragging && (data.position - data.pressPosition).Magnitude() >= dragThreshold) {
        data.dragging = true;
        ExecuteOn<IBeginDragHandler>(dragged, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // When the drag belongs to another object, such as a list around a button, the pressed
        // object gets its up call now and loses the click. An object that is both pressed and
        // dragged keeps its press and can still be clicked.
        if (GameObject* pressed = data.pointerPress.Get(); pressed && pressed != dragged) {
            ExecuteOn<IPointerUpHandler>(pressed,
                                         [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.pointerPress.Reset();
            pointer.eligibleForClick = false;
        }
    }
    // The handle is read again because a begin handler may have destroyed the object. The first
    // OnDrag can follow OnBeginDrag in the same frame.
    if (data.dragging && !(data.delta == Vector2::Zero()))
        ExecuteOn<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

// The order is up, click, end of drag, so click handlers still see dragging as it was.
void EventSystem::Release(Pointer& pointer, bool allowClick) {
    PointerEventData& data = pointer.data;
    GameObject* pressed = data.pointerPress.Get();
    ExecuteOn<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickUnder =
        FindHandler<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject.Get());
    // clickUnder is the nearest click handler above the object under the finger, so lifting over a
    // button's label counts as lifting over the button. The last test reads the handle again,
    // since the up handler may have destroyed the pressed object.
    if (allowClick && pointer.eligibleForClick && pressed && pressed == clickUnder &&
        data.pointerPress.Get()) {
        ExecuteOn<IPointerClickHandler>(pressed,
                                        [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    // A drag that began is also ended when the touch was canceled or vanished, so drag handlers
    // can finish what they started.
    if (data.dragging) {
        ExecuteOn<IEndDragHandler>(data.pointerDrag.Get(),
                                   [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.dragging = false;
    data.pointerPress.Reset();
}

}  // namespace engine
