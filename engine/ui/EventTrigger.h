#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

// Forwards the pointer events of its object to listeners per event type: callbacks, or
// operations bound by name that receive the PointerEventData when they take an argument.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
    ENGINE_COMPONENT(EventTrigger)

  public:
    struct Entry {
        EventTriggerType eventID;
        UiEvent<PointerEventData> callback;
    };
    std::deque<Entry> triggers;

    // The entry for that type, added when missing.
    UiEvent<PointerEventData>& On(EventTriggerType type);

    void OnPointerDown(const PointerEventData& data) override {
        Raise(EventTriggerType::PointerDown, data);
    }
    void OnPointerUp(const PointerEventData& data) override {
        Raise(EventTriggerType::PointerUp, data);
    }
    void OnPointerClick(const PointerEventData& data) override {
        Raise(EventTriggerType::PointerClick, data);
    }
    void OnBeginDrag(const PointerEventData& data) override {
        Raise(EventTriggerType::BeginDrag, data);
    }
    void OnDrag(const PointerEventData& data) override { Raise(EventTriggerType::Drag, data); }
    void OnEndDrag(const PointerEventData& data) override {
        Raise(EventTriggerType::EndDrag, data);
    }

    void VisitReferences(ReferenceVisitor& visitor) override;

  private:
    void Raise(EventTriggerType type, const PointerEventData& data);
};

}  // namespace engine
