#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "app/photo/GestureClaimant.h"
#include "app/photo/GestureTarget.h"
#include "app/photo/TargetMode.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/gestures/PanGestureRecognizer.h"
#include "engine/gestures/PinchGestureRecognizer.h"
#include "engine/gestures/TapGestureRecognizer.h"
#include "engine/gestures/TwistGestureRecognizer.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"

namespace app {

// Makes a sticker on the photo answer touch: a pan moves it (and over the trash can, on
// release, deletes it), a pinch scales it, a twist turns it, a double tap puts its scale and
// rotation back, and a single tap on a sticker outside the sticker layer reports
// "HiddenItemTapped". Settings are read when the component is enabled; each enabling makes
// new recognizers, registers them with the gesture service and, in OwnObject mode, moves the
// sticker to the initial drop position.
class StickerPinchScale : public engine::Component, public GestureClaimant {
    ENGINE_COMPONENT(StickerPinchScale)

  public:
    struct SavedState {
        engine::Vector3 Scale;        // local
        engine::Quaternion Rotation;  // world
    };

    // Where each newly enabled sticker is shown, in world units.
    static constexpr engine::Vector3 kInitialDrop{0.1f, 0.6f, 90.0f};

    StickerPinchScale() = default;
    // A copy takes the settings only; its recognizers, target and saved states are its own.
    StickerPinchScale(const StickerPinchScale& other);
    ~StickerPinchScale() override = default;

    engine::Handle<engine::Camera> Camera;  // null at enabling: the main camera
    bool BringToFront = true;
    bool AllowExecutionWithAllGestures = false;
    TargetMode Mode = TargetMode::OwnObject;
    // (minimum, maximum); applied when minimum > 0 and maximum >= minimum. (1, 1) turns
    // scaling off.
    engine::Vector2 MinMaxScale;
    bool DoubleTapToReset = false;
    engine::Handle<engine::GameObject> trashcan;

    std::shared_ptr<engine::PanGestureRecognizer> PanGesture;
    std::shared_ptr<engine::PinchGestureRecognizer> ScaleGesture;
    std::shared_ptr<engine::TwistGestureRecognizer> RotateGesture;
    std::shared_ptr<engine::TapGestureRecognizer> DoubleTapGesture;  // null without reset
    std::shared_ptr<engine::TapGestureRecognizer> SingleTapGesture;

    // Leaves only the single tap registered: a hidden sticker can then only be tapped.
    void OnHiddenItem();

    // The start rule shared with the photo's zoom.
    static engine::GameObject* StartOrResetGesture(engine::GestureRecognizer& r, bool bringToFront,
                                                   engine::GameObject* obj, TargetMode mode);

    const engine::MethodTable& Methods() const override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static engine::GameObject* GestureIntersectsObject(const engine::GestureRecognizer& r,
                                                       engine::GameObject* obj, TargetMode mode);

    void MakeRecognizers();
    void AllowSimultaneousExecution();
    void BindAndRegisterRecognizers();
    void RemoveRecognizers(bool keepSingleTap);

    bool SetStartState(engine::GestureRecognizer* gesture, engine::GameObject* obj, bool force);
    void ClearStartState();
    bool AnyTransformGestureExecuting() const;
    void SetTrashcanShown(bool shown);

    // The start rule, and the binding of the target when r begins; r's state after both.
    engine::GestureState StartTransformGesture(engine::GestureRecognizer& r);
    void PanGestureUpdated(engine::GestureRecognizer& r);
    void FollowPan(engine::Transform& target);
    void DropOnTrashcan(engine::GestureRecognizer& r);
    void ScaleGestureUpdated(engine::GestureRecognizer& r);
    void ScaleBy(engine::Transform& target, float multiplier) const;
    void RotateGestureUpdated(engine::GestureRecognizer& r);
    void RotateBy(engine::Transform& target, float degrees) const;
    void DoubleTapGestureUpdated(engine::GestureRecognizer& r);
    void SingleTapGestureUpdated(engine::GestureRecognizer& r);

    engine::Handle<engine::Graphic> canvasRenderer;
    engine::Handle<engine::Transform> _transform;
    float panZ = 0.0f;
    engine::Vector3 panOffset;
    bool initialDrop = false;
    // At most one entry per target; entries of destroyed targets never match again.
    SavedStates<SavedState> savedStates;
};

}  // namespace app
