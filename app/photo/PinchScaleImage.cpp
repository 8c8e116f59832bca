/*
 * Scales an object by pinching, puts its scale back on a double tap and reports single taps
 * upwards. Each enabling builds fresh recognizers, sets their simultaneous execution and then
 * registers them; disabling removes them and lets go of the target. A pinch binds its target when
 * it begins, rescales it while executing and releases it at the end, though the release takes
 * effect only in AnyObjectByRaycast mode. The scale saved at binding is what the double tap
 * restores.
 */
#include "app/photo/PinchScaleImage.h"

#include <algorithm>

#include "app/photo/GestureStartRule.h"
#include "app/photo/HiddenItemTapped.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gestures/GestureService.h"
#include "engine/math/MathUtil.h"

namespace app {
namespace {

using engine::GestureRecognizer;
using engine::GestureState;

// A callback that reaches the component through a handle, so a recognizer that outlives its
// component calls nothing.
template <void (PinchScaleImage::*Handler)(GestureRecognizer&)>
GestureRecognizer::StateUpdated Forward(PinchScaleImage& owner) {
    return [self = engine::Handle<PinchScaleImage>(&owner)](GestureRecognizer& r) {
        if (PinchScaleImage* component = self.Get())
            (component->*Handler)(r);
    };
}

}  // namespace

// Copies the settings only. Recognizers, the bound target and saved scales start empty, so the
// copy builds its own when enabled and does not share gestures with the original.
PinchScaleImage::PinchScaleImage(const PinchScaleImage& other)
    : Component(other),
      BringToFront(other.BringToFront),
      AllowExecutionWithAllGestures(other.AllowExecutionWithAllGestures),
      Mode(other.Mode),
      MinMaxScale(other.MinMaxScale),
      DoubleTapToReset(other.DoubleTapToReset) {}

engine::GameObject* PinchScaleImage::StartOrResetGesture(engine::GestureRecognizer& r,
                                                         bool bringToFront, engine::GameObject* obj,
                                                         TargetMode mode) {
    return GestureStartRule::StartOrResetGesture(r, bringToFront, obj, mode, HitLogging::EachHit);
}

engine::GameObject* PinchScaleImage::GestureIntersectsObject(const engine::GestureRecognizer& r,
                                                             engine::GameObject* obj,
                                                             TargetMode mode) {
    return GestureStartRule::GestureIntersectsObject(r, obj, mode, HitLogging::EachHit);
}

// The order matters: the two later steps dereference the recognizers that MakeRecognizers creates.
void PinchScaleImage::OnEnable() {
    MakeRecognizers();
    AllowSimultaneousExecution();
    RegisterRecognizers();
}

void PinchScaleImage::OnDisable() {
    // The next enabling binds the target anew, and so saves its scale when none is kept.
    _transform.Reset();
    canvasRenderer.Reset();
    engine::GestureService* service = engine::FindGestureService(*this);
    if (service == nullptr)
        return;
    service->RemoveGesture(ScaleGesture);
    service->RemoveGesture(DoubleTapGesture);
    service->RemoveGesture(SingleTapGesture);
}

void PinchScaleImage::MakeRecognizers() {
    ScaleGesture = std::make_shared<engine::PinchGestureRecognizer>();
    ScaleGesture->stateUpdated = Forward<&PinchScaleImage::ScaleGestureUpdated>(*this);
    // Binds the component's own object up front. The force argument is needed because
    // SetStartState otherwise turns away OwnObject mode.
    if (Mode != TargetMode::AnyObjectByRaycast)
        SetStartState(nullptr, &gameObject(), true);
    // Drops the recognizer of an earlier enabling in case DoubleTapToReset has been switched off
    // since.
    DoubleTapGesture.reset();
    if (DoubleTapToReset) {
        DoubleTapGesture = std::make_shared<engine::TapGestureRecognizer>();
        DoubleTapGesture->numberOfTapsRequired = 2;
        DoubleTapGesture->stateUpdated = Forward<&PinchScaleImage::DoubleTapGestureUpdated>(*this);
    }
    SingleTapGesture = std::make_shared<engine::TapGestureRecognizer>();
    SingleTapGesture->numberOfTapsRequired = 1;
    SingleTapGesture->stateUpdated = Forward<&PinchScaleImage::SingleTapGestureUpdated>(*this);
}

void PinchScaleImage::AllowSimultaneousExecution() {
    if (!AllowExecutionWithAllGestures)
        return;
    ScaleGesture->AllowSimultaneousExecutionWithAllGestures();
    if (DoubleTapGesture)
        DoubleTapGesture->AllowSimultaneousExecutionWithAllGestures();
    SingleTapGesture->AllowSimultaneousExecutionWithAllGestures();
}

void PinchScaleImage::RegisterRecognizers() {
    if (engine() == nullptr)
        return;
    auto& service = engine()->GetService<engine::GestureService>();
    // Only OwnObject mode ties the recognizers to this object; otherwise a gesture may begin over
    // another object and the hit test picks the target.
    if (Mode == TargetMode::OwnObject) {
        engine::BindToObject(*ScaleGesture, gameObject());
        if (DoubleTapGesture)
            engine::BindToObject(*DoubleTapGesture, gameObject());
        engine::BindToObject(*SingleTapGesture, gameObject());
    }
    service.AddGesture(ScaleGesture);
    service.AddGesture(DoubleTapGesture);
    service.AddGesture(SingleTapGesture);
}

// Limits of exactly (1, 1) switch pinching off; other equal limits, such as (2, 2), still let it
// run and hold the scale at 2.
bool PinchScaleImage::ZoomDisabled() const {
    return MinMaxScale.x == MinMaxScale.y && MinMaxScale.y == 1.0f;
}

// Limits such as (0, 0) or (3, 1) count as no limits, so the scale is left unclamped.
bool PinchScaleImage::LimitsApply() const {
    return MinMaxScale.x > 0.0f && MinMaxScale.y >= MinMaxScale.x;
}

// Returns true when obj is the bound target afterwards. Without force, OwnObject mode keeps the
// binding made on enabling; a null obj asks for the target to be released.
bool PinchScaleImage::SetStartState(engine::GestureRecognizer* gesture, engine::GameObject* obj,
                                    bool force) {
    if (!force && Mode == TargetMode::OwnObject)
        return false;
    if (obj == nullptr) {
        ReleaseTargetUnlessZooming();
        return false;
    }
    // The scale is saved only when a double tap may need it, and SaveOnce keeps the earliest one.
    return BindGestureTarget(_transform, canvasRenderer, savedStates, *obj, gesture,
                             DoubleTapToReset,
                             [](engine::Transform& t) { return SavedState{t.localScale()}; });
}

void PinchScaleImage::ClearStartState() {
    ReleaseTargetUnlessZooming();
}

// Does nothing outside AnyObjectByRaycast mode, where the target stays bound until disabling. A
// pinch in progress also keeps its target, since dropping it would stop the zoom midway.
void PinchScaleImage::ReleaseTargetUnlessZooming() {
    if (Mode != TargetMode::AnyObjectByRaycast)
        return;
    if (ScaleGesture && ScaleGesture->State() == GestureState::Executing)
        return;
    _transform.Reset();
    canvasRenderer.Reset();
}

void PinchScaleImage::ScaleGestureUpdated(engine::GestureRecognizer& r) {
    if (ZoomDisabled())
        return;
    // Called on each update but acts only on a beginning gesture. It may reset r, so the state is
    // read again afterwards.
    engine::GameObject* hit = StartOrResetGesture(r, BringToFront, &gameObject(), Mode);
    switch (r.State()) {
        case GestureState::Began:
            SetStartState(&r, hit, false);
            break;
        case GestureState::Executing:
            if (engine::Transform* target = _transform.Get()) {
                // The multiplier applies to the current x scale, so updates build on each other,
                // and y takes the same value. With limits (0.5, 3), a scale of 2.5 times 1.4 gives
                // 3.5 and is clamped to 3.
                float s = target->localScale().x * ScaleGesture->ScaleMultiplier();
                if (LimitsApply())
                    s = engine::Clamp(s, MinMaxScale.x, MinMaxScale.y);
                // An object with a graphic keeps its depth scale; one without is scaled evenly on
                // all three axes.
                const float z = canvasRenderer ? target->localScale().z : s;
                target->SetLocalScale({s, s, z});
            }
            break;
        case GestureState::Ended:
            ClearStartState();
            break;
        default:
            break;
    }
}

void PinchScaleImage::DoubleTapGestureUpdated(engine::GestureRecognizer& r) {
    if (r.State() != GestureState::Ended)
        return;
    // The start rule ignores an ended gesture, so the taps run the hit test directly.
    engine::GameObject* hit = GestureIntersectsObject(r, &gameObject(), Mode);
    if (hit == nullptr)
        return;
    // An object that was never bound, or whose scale was already restored and forgotten, has no
    // entry and stays as it is.
    SavedState* saved = savedStates.Find(hit->transform());
    if (saved == nullptr)
        return;
    engine::Log::Info("DoubleTapGestureUpdated");
    hit->transform().SetLocalScale(saved->Scale);
    savedStates.Forget(hit->transform());
}

void PinchScaleImage::SingleTapGestureUpdated(engine::GestureRecognizer& r) {
    if (r.State() != GestureState::Ended)
        return;
    // The message goes out from this component, so it carries this object's graphic even when the
    // hit was another object.
    if (GestureIntersectsObject(r, &gameObject(), Mode) != nullptr)
        SendHiddenItemTapped(*this);
}

}  // namespace app
