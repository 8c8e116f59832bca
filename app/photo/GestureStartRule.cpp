/*
 * Decides which object a gesture belongs to by walking the raycast hits from the highest sibling
 * index down. StartOrResetGesture acts on a beginning gesture only and passes its hits through
 * GestureIntersectsObject to FirstTargetAmong, which does the sorting and choosing. A null result
 * there resets the recognizer.
 */
#include "app/photo/GestureStartRule.h"

#include <algorithm>
#include <functional>

#include "app/photo/GestureClaimant.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/TouchShape.h"

namespace app {

bool GestureStartRule::ClaimsGestures(const engine::GameObject& object) {
    if (object.GetComponent<engine::TouchShape>() != nullptr)
        return true;
    // GestureClaimant is not a component type itself, so the components are listed by their base
    // and cast across to it.
    const auto components = object.GetComponents<engine::Component>();
    return std::any_of(components.begin(), components.end(),
                       [](const engine::Component* component) {
                           return dynamic_cast<const GestureClaimant*>(component) != nullptr;
                       });
}

engine::GameObject* GestureStartRule::FirstTargetAmong(std::vector<engine::RaycastResult>& hits,
                                                       const engine::GameObject* obj,
                                                       TargetMode mode, HitLogging logging) {
    // The stable sort leaves hits with equal indexes in raycast order: indexes 2, 5, 2 become 5,
    // then the first 2, then the second.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const engine::RaycastResult& a, const engine::RaycastResult& b) {
                         return a.siblingIndex > b.siblingIndex;
                     });
    for (const engine::RaycastResult& result : hits) {
        engine::GameObject* hit = result.gameObject.Get();
        if (hit == nullptr)
            continue;
        if (logging == HitLogging::EachHit)
            engine::Log::Info("result: " + hit->name());
        // Tested before ClaimsGestures, because obj may carry a touch shape itself and would then
        // end the walk with null in OwnObject mode.
        if (hit == obj)
            return hit;
        if (ClaimsGestures(*hit))
            return mode == TargetMode::AnyObjectByRaycast ? hit : nullptr;
    }
    return nullptr;
}

engine::GameObject* GestureStartRule::GestureIntersectsObject(const engine::GestureRecognizer& r,
                                                              engine::GameObject* obj,
                                                              TargetMode mode, HitLogging logging) {
    // The walk sorts its list in place, so it gets a copy and the recognizer's own hits keep their
    // order.
    std::vector<engine::RaycastResult> hits(r.Hits().begin(), r.Hits().end());
    return FirstTargetAmong(hits, obj, mode, logging);
}

engine::GameObject* GestureStartRule::StartOrResetGesture(engine::GestureRecognizer& r,
                                                          bool bringToFront,
                                                          engine::GameObject* obj, TargetMode mode,
                                                          HitLogging logging) {
    if (r.State() != engine::GestureState::Began)
        return nullptr;
    engine::GameObject* hit = GestureIntersectsObject(r, obj, mode, logging);
    if (hit == nullptr) {
        r.Reset();
    } else if (bringToFront && obj != nullptr) {
        // It is obj that moves to the front, even when the hit is another object.
        obj->transform().SetAsLastSibling();
    }
    return hit;
}

}  // namespace app
