#pragma once

#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Engine;

// Turns touches into pointer events on interface elements and touch shapes, in the event
// system step of each frame: a press goes to the topmost element under it (or the nearest
// touch shape when no element lies in front of it), a release to the pressed object, a
// click when press and release are on the same click handler, and drags once the pointer
// has moved dragThreshold pixels. A touch is raycast when it begins, moves or ends; a still
// touch keeps its last hit. It also keeps the selected object.
class EventSystem {
  public:
    explicit EventSystem(Engine& engine);

    float dragThreshold = 10.0f;  // pixels

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object) { selected_ = object; }

    // Every interface element under the point that takes raycasts, front to back (the
    // reverse of the draw order). Masks, canvas groups and inactive objects are respected.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // Every active touch shape under the point, nearest first, through the main camera.
    std::vector<RaycastResult> RaycastTouchShapes(Vector2 screenPoint) const;
    // What a press at the point lands on: the front interface element, unless a touch shape
    // lies nearer to the camera; an empty handle when nothing is there.
    RaycastResult PressTarget(Vector2 screenPoint) const;

    // Dispatches this frame's touches; the engine calls it in its event system step.
    void ProcessFrame();

  private:
    struct Pointer {
        PointerEventData data;
        bool eligibleForClick = true;
    };

    void Press(Pointer& pointer);
    void Move(Pointer& pointer);
    void Release(Pointer& pointer, bool allowClick);

    Engine& engine_;
    Handle<GameObject> selected_;
    std::map<int, Pointer> pointers_;
    ScopedConnection stage_;
};

}  // namespace engine
