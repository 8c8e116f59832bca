/*
 * Turns touches on a sticker into movement, size, rotation, deletion and tap reports. Enabling
 * builds a fresh set of recognizers, sets which may run together and registers them; disabling
 * unregisters them and drops the target. Pan, pinch and twist callbacks share one start step that
 * picks and binds the target, then change it through _transform while they execute. The tap
 * callbacks do their own hit test and act on its result instead. Scale and rotation saved at
 * binding serve the double tap.
 */
#include "app/stickers/StickerPinchScale.h"

#include <algorithm>

#include "app/photo/GestureStartRule.h"
#include "app/photo/HiddenItemTapped.h"
#include "app/stickers/StickerNames.h"
#include "engine/core/Engine.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/gestures/GestureService.h"
#include "engine/math/MathUtil.h"

namespace app {
namespace {

using engine::GestureRecognizer;
using engine::GestureState;

constexpr int kPanTouches = 2;
constexpr float kPanThreshold = 0.01f;

// A state callback that reaches the component through a handle, so a recognizer that
// outlives its component calls nothing.
template <void (StickerPinchScale::*Handler)(GestureRecognizer&)>
GestureRecognizer::StateUpdated Through(StickerPinchScale& owner) {
    return [self = engine::Handle<StickerPinchScale>(&owner)](GestureRecognizer& r) {
        if (StickerPinchScale* component = self.Get())
            (component->*Handler)(r);
    };
}

std::shared_ptr<engine::TapGestureRecognizer> MakeTap(int taps) {
    auto tap = std::make_shared<engine::TapGestureRecognizer>();
    tap->numberOfTapsRequired = taps;
    return tap;
}

}  // namespace

StickerPinchScale::StickerPinchScale(const StickerPinchScale& other)
    : Component(other),
      GestureClaimant(other),
      Camera(other.Camera),
      BringToFront(other.BringToFront),
      AllowExecutionWithAllGestures(other.AllowExecutionWithAllGestures),
      Mode(other.Mode),
      MinMaxScale(other.MinMaxScale),
      DoubleTapToReset(other.DoubleTapToReset),
      trashcan(other.trashcan) {}

const engine::MethodTable& StickerPinchScale::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(&Component::Methods())
            .Add("OnHiddenItem", &StickerPinchScale::OnHiddenItem);
    return table;
}

void StickerPinchScale::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(Camera);
    visitor(trashcan);
}

engine::GameObject* StickerPinchScale::StartOrResetGesture(engine::GestureRecognizer& r,
                                                           bool bringToFront,
                                                           engine::GameObject* obj,
                                                           TargetMode mode) {
    return GestureStartRule::StartOrResetGesture(r, bringToFront, obj, mode);
}

engine::GameObject* StickerPinchScale::GestureIntersectsObject(const engine::GestureRecognizer& r,
                                                               engine::GameObject* obj,
                                                               TargetMode mode) {
    return GestureStartRule::GestureIntersectsObject(r, obj, mode);
}

void StickerPinchScale::OnEnable() {
    // Must be set before MakeRecognizers, whose SetStartState call uses up the flag to place the
    // sticker.
    initialDrop = true;
    // A camera set beforehand wins; the one found here stays in the field for later enablings.
    if (!Camera)
        Camera = engine::Camera::main();
    // The order matters: the next two steps work on the recognizers made here, and they are set up
    // in full before the service gets them.
    MakeRecognizers();
    AllowSimultaneousExecution();
    BindAndRegisterRecognizers();
}

void StickerPinchScale::OnDisable() {
    // The next enabling binds the target anew, and so saves its state again.
    _transform.Reset();
    canvasRenderer.Reset();
    RemoveRecognizers(false);
}

void StickerPinchScale::OnHiddenItem() {
    // The single tap stays because SingleTapGestureUpdated is what reports a tap on the hidden
    // sticker.
    RemoveRecognizers(true);
}

void StickerPinchScale::MakeRecognizers() {
    PanGesture = std::make_shared<engine::PanGestureRecognizer>();
    PanGesture->maximumNumberOfTouches = kPanTouches;
    PanGesture->threshold = kPanThreshold;
    PanGesture->stateUpdated = Through<&StickerPinchScale::PanGestureUpdated>(*this);
    ScaleGesture = std::make_shared<engine::PinchGestureRecognizer>();
    ScaleGesture->stateUpdated = Through<&StickerPinchScale::ScaleGestureUpdated>(*this);
    RotateGesture = std::make_shared<engine::TwistGestureRecognizer>();
    RotateGesture->stateUpdated = Through<&StickerPinchScale::RotateGestureUpdated>(*this);
    // Binds the sticker itself straight away. In OwnObject mode this forced call is the only one
    // that binds, since the later unforced ones return early. With AnyObjectByRaycast the target
    // is unknown until a gesture begins, so nothing is bound here.
    if (Mode != TargetMode::AnyObjectByRaycast)
        SetStartState(nullptr, &gameObject(), true);
    // Drops the recognizer of an earlier enabling, so that it is not registered again if
    // DoubleTapToReset has been turned off since.
    DoubleTapGesture.reset();
    if (DoubleTapToReset) {
        DoubleTapGesture = MakeTap(2);
        DoubleTapGesture->stateUpdated =
            Through<&StickerPinchScale::DoubleTapGestureUpdated>(*this);
    }
    SingleTapGesture = MakeTap(1);
    SingleTapGesture->stateUpdated = Through<&StickerPinchScale::SingleTapGestureUpdated>(*this);
}

void StickerPinchScale::AllowSimultaneousExecution() {
    if (AllowExecutionWithAllGestures) {
        PanGesture->AllowSimultaneousExecutionWithAllGestures();
        RotateGesture->AllowSimultaneousExecutionWithAllGestures();
        ScaleGesture->AllowSimultaneousExecutionWithAllGestures();
        if (DoubleTapGesture)
            DoubleTapGesture->AllowSimultaneousExecutionWithAllGestures();
        SingleTapGesture->AllowSimultaneousExecutionWithAllGestures();
        return;
    }
    // These three calls cover each pair of pan, pinch and twist, so two fingers can move, size and
    // turn the sticker in one motion. The single tap is paired only with the double tap, and only
    // when that exists.
    PanGesture->AllowSimultaneousExecution(ScaleGesture);
    PanGesture->AllowSimultaneousExecution(RotateGesture);
    ScaleGesture->AllowSimultaneousExecution(RotateGesture);
    if (DoubleTapGesture) {
        DoubleTapGesture->AllowSimultaneousExecution(ScaleGesture);
        DoubleTapGesture->AllowSimultaneousExecution(RotateGesture);
        DoubleTapGesture->AllowSimultaneousExecution(PanGesture);
        DoubleTapGesture->AllowSimultaneousExecution(SingleTapGesture);
    }
}

void StickerPinchScale::BindAndRegisterRecognizers() {
    if (engine() == nullptr)
        return;
    const std::shared_ptr<GestureRecognizer> all[] = {PanGesture, ScaleGesture, RotateGesture,
                                                      DoubleTapGesture, SingleTapGesture};
    auto& service = engine()->GetService<engine::GestureService>();
    for (const auto& gesture : all) {
        // The null check covers a missing double tap. Only OwnObject ties the recognizers to this
        // object; the other modes rely on the hit tests in the callbacks.
        if (gesture && Mode == TargetMode::OwnObject)
            engine::BindToObject(*gesture, gameObject());
        service.AddGesture(gesture);
    }
}

void StickerPinchScale::RemoveRecognizers(bool keepSingleTap) {
    engine::GestureService* service = engine::FindGestureService(*this);
    if (service == nullptr)
        return;
    service->RemoveGesture(PanGesture);
    service->RemoveGesture(ScaleGesture);
    service->RemoveGesture(RotateGesture);
    service->RemoveGesture(DoubleTapGesture);
    if (!keepSingleTap)
        service->RemoveGesture(SingleTapGesture);
}

// Chooses what the transform gestures act on. The pending initial drop comes first, before the
// early returns, so it happens whichever way the call ends. A null obj releases the current target
// where ClearStartState allows it.
bool StickerPinchScale::SetStartState(engine::GestureRecognizer* gesture, engine::GameObject* obj,
                                      bool force) {
    if (initialDrop) {
        transform().SetPosition(kInitialDrop);
        initialDrop = false;
    }
    if (!force && Mode == TargetMode::OwnObject)
        return false;
    if (obj == nullptr) {
        ClearStartState();
        return false;
    }
    // The saved scale is local and the rotation is world, matching the setters
    // DoubleTapGestureUpdated uses to put them back.
    return BindGestureTarget(_transform, canvasRenderer, savedStates, *obj, gesture,
                             DoubleTapToReset, [](engine::Transform& t) {
                                 return SavedState{t.localScale(), t.rotation()};
                             });
}

void StickerPinchScale::ClearStartState() {
    // Only a target found by raycast is released. It is kept while another transform gesture
    // executes: if the pan ends during a twist, the twist still needs _transform. The last one to
    // end lets go.
    if (Mode != TargetMode::AnyObjectByRaycast || AnyTransformGestureExecuting())
        return;
    _transform.Reset();
    canvasRenderer.Reset();
}

bool StickerPinchScale::AnyTransformGestureExecuting() const {
    const GestureRecognizer* gestures[] = {PanGesture.get(), RotateGesture.get(),
                                           ScaleGesture.get()};
    // The pointers are null until the first enabling. A gesture reporting its own end is in the
    // Ended state and so does not count itself.
    return std::any_of(std::begin(gestures), std::end(gestures), [](const GestureRecognizer* g) {
        return g != nullptr && g->State() == GestureState::Executing;
    });
}

void StickerPinchScale::SetTrashcanShown(bool shown) {
    if (engine::GameObject* trash = trashcan.Get())
        trash->SetActive(shown);
}

GestureState StickerPinchScale::StartTransformGesture(engine::GestureRecognizer& r) {
    engine::GameObject* hit = StartOrResetGesture(r, BringToFront, &gameObject(), Mode);
    // The state is read after the start rule has run, and again on return, so the callers act on
    // the state as it stands then and not as it was on entry.
    if (r.State() == GestureState::Began)
        SetStartState(&r, hit, false);
    return r.State();
}

void StickerPinchScale::PanGestureUpdated(engine::GestureRecognizer& r) {
    const GestureState state = StartTransformGesture(r);
    if (state == GestureState::Began) {
        SetTrashcanShown(true);
    } else if (state == GestureState::Executing) {
        // The target can be gone or never have been bound, so it is looked up through the handle
        // on each update.
        if (engine::Transform* target = _transform.Get())
            FollowPan(*target);
    } else if (state == GestureState::Ended) {
        DropOnTrashcan(r);
        ClearStartState();
    }
}

void StickerPinchScale::FollowPan(engine::Transform& target) {
    const engine::Camera* camera = Camera.Get();
    if (camera == nullptr)
        return;
    const engine::Vector2 focus = PanGesture->FocusPosition();
    // Each change of fingers keeps the sticker's offset to their centre, so it never jumps.
    if (PanGesture->TouchCountChanged()) {
        // Converting a screen point to the world needs a depth. Keeping the target's own depth
        // makes it slide at a constant distance in front of the camera.
        panZ = camera->WorldToScreenPoint(target.position()).z;
        panOffset = target.position() - camera->ScreenToWorldPoint({focus.x, focus.y, panZ});
    }
    // For example, a sticker at x 2.0 with the fingers' centre at x 1.5 gets an offset of 0.5;
    // when the centre reaches 3.0, the sticker goes to 3.5.
    target.SetPosition(camera->ScreenToWorldPoint({focus.x, focus.y, panZ}) + panOffset);
}

void StickerPinchScale::DropOnTrashcan(engine::GestureRecognizer& r) {
    engine::GameObject* trash = trashcan.Get();
    if (trash == nullptr)
        return;
    // The hit must be the trash can itself; some other object returned by the test does not delete
    // the sticker.
    if (GestureIntersectsObject(r, trash, Mode) == trash) {
        // Carried out at the end of the frame: the sticker still exists while the message
        // travels up.
        engine()->Destroy(&gameObject());
        SendMessageUpwards(kHandleStickerDelete);
    }
    // Hides the can after each release, whether or not the sticker was deleted.
    SetTrashcanShown(false);
}

void StickerPinchScale::ScaleGestureUpdated(engine::GestureRecognizer& r) {
    // Returns before the start step, so with (1, 1) a pinch does not even bind a target.
    if (MinMaxScale.x == MinMaxScale.y && MinMaxScale.y == 1.0f)
        return;
    const GestureState state = StartTransformGesture(r);
    if (state == GestureState::Executing) {
        if (engine::Transform* target = _transform.Get())
            ScaleBy(*target, ScaleGesture->ScaleMultiplier());
    } else if (state == GestureState::Ended) {
        ClearStartState();
    }
}

void StickerPinchScale::ScaleBy(engine::Transform& target, float multiplier) const {
    // The multiplier applies to the current scale, so successive updates build on each other. Only
    // x is read, and x and y both receive the result. With limits (0.5, 2), a scale of 1.5 times
    // 1.4 gives 2.1, which is clamped to 2.
    float s = target.localScale().x * multiplier;
    if (MinMaxScale.x > 0.0f && MinMaxScale.y >= MinMaxScale.x)
        s = engine::Clamp(s, MinMaxScale.x, MinMaxScale.y);
    // An interface element keeps its depth scale.
    const float z = canvasRenderer ? target.localScale().z : s;
    target.SetLocalScale({s, s, z});
}

void StickerPinchScale::RotateGestureUpdated(engine::GestureRecognizer& r) {
    const GestureState state = StartTransformGesture(r);
    if (state == GestureState::Executing) {
        if (engine::Transform* target = _transform.Get())
            RotateBy(*target, RotateGesture->RotationDegrees());
    } else if (state == GestureState::Ended) {
        ClearStartState();
    }
}

void StickerPinchScale::RotateBy(engine::Transform& target, float degrees) const {
    // An interface element turns in its own plane; anything else about the camera's view.
    engine::Vector3 axis = engine::Vector3::Forward();
    if (!canvasRenderer && Camera) {
        const engine::Vector3 forward = Camera->transform().rotation() * engine::Vector3::Forward();
        // The turn is multiplied on the right of the local rotation, so its axis must be in the
        // target's own space; the inverse world rotation takes the camera's forward there. For a
        // target turned half round its vertical axis under an unrotated camera, the axis is minus
        // the target's own forward, and the turn still looks right on screen.
        axis = target.rotation().Inverse() * forward;
    }
    target.SetLocalRotation(target.localRotation() * engine::Quaternion::AngleAxis(degrees, axis));
}

void StickerPinchScale::DoubleTapGestureUpdated(engine::GestureRecognizer& r) {
    if (r.State() != GestureState::Ended)
        return;
    engine::GameObject* hit = GestureIntersectsObject(r, &gameObject(), Mode);
    if (hit == nullptr)
        return;
    // Without a saved entry for the tapped object there is nothing to go back to, and the tap is
    // ignored.
    const SavedState* saved = savedStates.Find(hit->transform());
    if (saved == nullptr)
        return;
    hit->transform().SetRotation(saved->Rotation);
    hit->transform().SetLocalScale(saved->Scale);
    // Once the entry is gone, a further double tap changes nothing until a binding saves a state
    // again.
    savedStates.Forget(hit->transform());
}

void StickerPinchScale::SingleTapGestureUpdated(engine::GestureRecognizer& r) {
    if (r.State() != GestureState::Ended)
        return;
    if (GestureIntersectsObject(r, &gameObject(), Mode) == nullptr)
        return;
    const engine::GameObject* parent = gameObject().parentObject();
    // The layer is recognised by the parent's name alone, and a sticker with no parent counts as
    // outside it.
    if (parent == nullptr || parent->name() != kStickerLayer)
        SendHiddenItemTapped(*this);
}

}  // namespace app
