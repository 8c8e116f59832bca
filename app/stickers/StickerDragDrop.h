#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/gestures/LongPressGestureRecognizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"

namespace app {

// Lifts a sticker out of a menu by a long press: when the press begins on the item it raises
// DragStarted; at the first update after that it puts an enlarged copy of the item on top of
// its canvas and dims the item; on release it restores the item and raises DragEnded with
// the item and the copy (null when the press ended before the copy was made), then destroys
// the copy: receivers that keep a sticker make their own copy of it. The copy does not follow
// the finger.
class StickerDragDrop : public engine::Component {
    ENGINE_COMPONENT(StickerDragDrop)

  public:
    StickerDragDrop() = default;
    // A copy takes the settings only: no recognizer, no copy, no subscribers.
    StickerDragDrop(const StickerDragDrop& other);
    ~StickerDragDrop() override = default;

    float DragScale = 1.1f;
    std::shared_ptr<engine::LongPressGestureRecognizer> LongPressGesture;

    // Subscribe with Subscribe(...) and release the connection to unsubscribe. DragUpdated
    // is part of the contract of a drag, but a long press never raises it.
    engine::Event<engine::GameObject*> DragStarted;
    engine::Event<engine::GameObject*, engine::GameObject*> DragUpdated;
    engine::Event<engine::GameObject*, engine::GameObject*> DragEnded;

    engine::Handle<engine::GameObject> _draggedGO;

    // A lifted copy is out: the release of this press hands it over.
    bool IsLifting() const { return static_cast<bool>(_draggedGO); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void LongPressGestureUpdated(engine::GestureRecognizer& r);
    bool PressIsOnItem(const engine::GestureRecognizer& r);
    void MakeLiftedCopy();
    void EndLift();
    // Puts the item back and removes the copy without handing it over.
    void CancelLift();

    engine::Handle<engine::UiImage> _img;
    engine::Handle<engine::Canvas> canvas;
};

}  // namespace app
