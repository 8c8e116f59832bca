#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/PointerHandlers.h"

namespace app {

class ActivityController;

// Drags its object straight down with the pointer and, on release after a drag that went
// more than 25 pixels below where the object stood, asks the activity to close the prompt
// area. Once such a drag has happened, every later release closes (or reopens) it.
// A drag that begins on a control inside the object (the handle, the arrow) reaches it
// without the press and the release, which the control took; it is taken up as a press
// where the finger went down, and its end is the release.
class SwipeDownDrag : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler,
                      public engine::IPointerUpHandler {
  public:
    static constexpr float kThresholdPixels = 25.0f;

    engine::Handle<ActivityController> activity;
    engine::Vector3 screenPoint;
    engine::Vector3 offset;
    bool swipedDown = false;

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnEndDrag(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override;

  protected:
    void BeginPress(float pointerY);
    void FinishPress();

    // The diagnostic lines that tell the two users apart.
    virtual void LogPress() const {}
    virtual void LogDrag(float pointerY) const = 0;

  private:
    bool dragWithoutPress = false;
};

}  // namespace app
