#pragma once

#include <vector>

#include "app/photo/TargetMode.h"
#include "engine/core/GameObject.h"
#include "engine/gestures/GestureRecognizer.h"
#include "engine/ui/PointerEventData.h"

namespace app {

// Whether the intersection test writes each hit it walks to the log ("result: <name>").
enum class HitLogging { Quiet, EachHit };

// The two routines every gesture component of the app starts its gestures with: the
// intersection test, which finds the object a gesture is over, and the start rule, which
// drops a beginning gesture that is over nothing of its own.
class GestureStartRule {
  public:
    GestureStartRule() = delete;

    // On a beginning gesture: the object the intersection test finds, after bringing obj to
    // the front of its siblings when asked; when the test finds nothing, r is reset and the
    // result is null. Outside the began state: null, and nothing happens.
    static engine::GameObject* StartOrResetGesture(engine::GestureRecognizer& r, bool bringToFront,
                                                   engine::GameObject* obj, TargetMode mode,
                                                   HitLogging logging = HitLogging::Quiet);

    // The first object among r's hits (what the gesture host found under its focus point when
    // it began or ended) that is obj or, in AnyObjectByRaycast mode, claims gestures; null
    // when none is.
    static engine::GameObject* GestureIntersectsObject(const engine::GestureRecognizer& r,
                                                       engine::GameObject* obj, TargetMode mode,
                                                       HitLogging logging = HitLogging::Quiet);

    // The walk of the intersection test over a raycast's hits: sorts them by sibling index,
    // highest first (indexes under different parents compared as plain numbers), and
    // returns obj when it comes first; an object that claims gestures coming first ends the
    // walk with itself (AnyObjectByRaycast) or null (OwnObject); other objects are skipped.
    static engine::GameObject* FirstTargetAmong(std::vector<engine::RaycastResult>& hits,
                                                const engine::GameObject* obj, TargetMode mode,
                                                HitLogging logging = HitLogging::Quiet);

    // An object claims gestures when it carries a touch shape or a component that is a
    // GestureClaimant (the sticker gestures), enabled or not.
    static bool ClaimsGestures(const engine::GameObject& object);
};

}  // namespace app
