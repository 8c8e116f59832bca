#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// One hit of a raycast at a screen point: an interface element or a touch shape.
struct RaycastResult {
    Handle<GameObject> gameObject;
    int depth = 0;          // draw order within its canvas (touch shapes: 0)
    int siblingIndex = 0;   // the object's position among its parent's children
    int sortingOrder = 0;   // of the canvas
    float distance = 0.0f;  // along the camera's view from the camera
    Vector2 screenPosition;
    Vector3 worldPosition;
    bool isTouchShape = false;
};

// What the event system tells pointer handlers about a press.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;       // screen pixels now
    Vector2 delta;          // since the last event of this pointer
    Vector2 pressPosition;  // where the press began
    int clickCount = 1;
    bool dragging = false;
    Handle<GameObject> pointerPress;  // the object that took the press
    Handle<GameObject> pointerDrag;   // the object that takes the drag
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
};

}  // namespace engine
