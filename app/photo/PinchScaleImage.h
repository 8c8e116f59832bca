#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "app/photo/GestureTarget.h"
#include "app/photo/TargetMode.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/gestures/PinchGestureRecognizer.h"
#include "engine/gestures/TapGestureRecognizer.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Graphic.h"

namespace app {

// Two-finger zoom of the photo, a double tap back to the zoom it had when the component was
// enabled, and "HiddenItemTapped" on a single tap. Settings are read when the component is
// enabled; each enabling makes new recognizers and registers them with the gesture service.
class PinchScaleImage : public engine::Component {
    ENGINE_COMPONENT(PinchScaleImage)

  public:
    struct SavedState {
        engine::Vector3 Scale;
    };

    PinchScaleImage() = default;
    // A copy takes the settings only; its recognizers, target and saved states are its own.
    PinchScaleImage(const PinchScaleImage& other);
    ~PinchScaleImage() override = default;

    bool BringToFront = false;
    bool AllowExecutionWithAllGestures = false;
    TargetMode Mode = TargetMode::OwnObject;
    // (minimum, maximum); applied when minimum > 0 and maximum >= minimum. (1, 1) turns
    // zooming off.
    engine::Vector2 MinMaxScale;
    bool DoubleTapToReset = false;

    std::shared_ptr<engine::PinchGestureRecognizer> ScaleGesture;
    std::shared_ptr<engine::TapGestureRecognizer> DoubleTapGesture;  // null without reset
    std::shared_ptr<engine::TapGestureRecognizer> SingleTapGesture;

    // The start rule shared with the sticker gestures, logging each hit it walks.
    static engine::GameObject* StartOrResetGesture(engine::GestureRecognizer& r, bool bringToFront,
                                                   engine::GameObject* obj, TargetMode mode);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static engine::GameObject* GestureIntersectsObject(const engine::GestureRecognizer& r,
                                                       engine::GameObject* obj, TargetMode mode);

    void MakeRecognizers();
    void AllowSimultaneousExecution();
    void RegisterRecognizers();
    bool ZoomDisabled() const;
    bool LimitsApply() const;

    bool SetStartState(engine::GestureRecognizer* gesture, engine::GameObject* obj, bool force);
    void ClearStartState();
    void ReleaseTargetUnlessZooming();

    void ScaleGestureUpdated(engine::GestureRecognizer& r);
    void DoubleTapGestureUpdated(engine::GestureRecognizer& r);
    void SingleTapGestureUpdated(engine::GestureRecognizer& r);

    engine::Handle<engine::Graphic> canvasRenderer;
    engine::Handle<engine::Transform> _transform;
    // At most one entry per target; entries of destroyed targets never match again.
    SavedStates<SavedState> savedStates;
};

}  // namespace app
