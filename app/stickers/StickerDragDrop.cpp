/*
 * Turns a long press on a menu item into a lifted copy and two events. Enabling registers a
 * recognizer whose updates drive LongPressGestureUpdated: the press begins, the first update makes
 * the copy, and the release hands it over and destroys it. _draggedGO carries that state between
 * the steps. Disabling the item removes the recognizer and cancels a lift in progress.
 */
#include "app/stickers/StickerDragDrop.h"

#include <sstream>

#include "app/photo/GestureStartRule.h"
#include "app/stickers/StickerCopy.h"
#include "app/stickers/StickerNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/gestures/GestureService.h"

namespace app {
namespace {

constexpr float kMinimumPressDuration = 0.01f;
// What the item keeps of its colour while its copy is lifted.
constexpr engine::Color kDimmed{1.0f, 1.0f, 1.0f, 0.3f};

}  // namespace

StickerDragDrop::StickerDragDrop(const StickerDragDrop& other)
    : Component(other), DragScale(other.DragScale) {}

void StickerDragDrop::OnEnable() {
    engine::Log::Info("enabled");
    canvas = GetComponentInParent<engine::Canvas>();
    _img = GetComponent<engine::UiImage>();
    LongPressGesture = std::make_shared<engine::LongPressGestureRecognizer>();
    LongPressGesture->minimumPressDuration = kMinimumPressDuration;
    // The callback holds a handle instead of a bare pointer, because the shared recognizer may
    // outlive this component; a late update then finds null and does nothing.
    LongPressGesture->stateUpdated =
        [self = engine::Handle<StickerDragDrop>(this)](engine::GestureRecognizer& r) {
            if (StickerDragDrop* component = self.Get())
                component->LongPressGestureUpdated(r);
        };
    if (engine() != nullptr)
        engine()->GetService<engine::GestureService>().AddGesture(LongPressGesture);
}

void StickerDragDrop::OnDisable() {
    if (engine::GestureService* service = engine::FindGestureService(*this))
        service->RemoveGesture(LongPressGesture);
    // A menu hidden under the finger ends the press without a release.
    CancelLift();
}

void StickerDragDrop::LongPressGestureUpdated(engine::GestureRecognizer& r) {
    engine::Log::Info("longpressure");
    // The switch below must read the state again, not a value saved before the Reset, or a press
    // off the item would still raise DragStarted.
    if (r.State() == engine::GestureState::Began && !PressIsOnItem(r))
        r.Reset();
    switch (r.State()) {
        case engine::GestureState::Began:
            DragStarted.Raise(&gameObject());
            break;
        case engine::GestureState::Executing:
            if (!canvas) {
                engine::Log::Info("drag");
                break;
            }
            // Later updates of the same press find the copy and leave it alone. If no copy could
            // be made, the next update tries again.
            if (!_draggedGO)
                MakeLiftedCopy();
            break;
        case engine::GestureState::Ended:
            EndLift();
            break;
        default:
            break;
    }
}

bool StickerDragDrop::PressIsOnItem(const engine::GestureRecognizer& r) {
    return GestureStartRule::GestureIntersectsObject(r, &gameObject(), TargetMode::OwnObject) ==
           &gameObject();
}

void StickerDragDrop::MakeLiftedCopy() {
    engine::Log::Info("add tag");
    engine::GameObject* copy = CopyWithoutMenuDrag(gameObject(), canvas->transform(), false,
                                                   [](engine::GameObject& lifted) {
                                                       lifted.SetName(std::string(kImageSticker));
                                                       lifted.SetTag(kImageSticker);
                                                   });
    if (copy == nullptr)
        return;
    _draggedGO = copy;
    // The copy lies on top of the canvas at the item's place and would otherwise catch the
    // raycasts meant for what is under it.
    if (auto* image = copy->GetComponent<engine::UiImage>())
        image->raycastTarget = false;
    engine::Transform& lifted = copy->transform();
    // The copy kept its local values, which mean another place under the canvas, so the item's
    // world position is set explicitly.
    lifted.SetPosition(transform().position());
    lifted.SetAsLastSibling();
    lifted.SetLocalScale(lifted.localScale() * DragScale);
    std::ostringstream scale;
    scale << lifted.localScale();
    engine::Log::Info(scale.str());
    // Dimmed after copying, so the copy keeps the full colour. An alpha of 1 becomes 0.3; since
    // the lift's end sets it to 1 again, items are taken to be opaque.
    if (_img)
        _img->color = _img->color * kDimmed;
    engine::Log::Info("drag?");
}

void StickerDragDrop::CancelLift() {
    engine::GameObject* lifted = _draggedGO.Get();
    // The item is dimmed just when a copy exists, so without one there is nothing to restore.
    if (lifted == nullptr)
        return;
    if (_img)
        _img->color = _img->color.WithAlpha(1.0f);
    engine()->Destroy(lifted);
    _draggedGO.Reset();
}

void StickerDragDrop::EndLift() {
    if (_img)
        _img->color = _img->color.WithAlpha(1.0f);
    // Raised while the copy still exists, so receivers can copy from it. The handle is read again
    // afterwards because a receiver may disable this item, and CancelLift then clears it.
    DragEnded.Raise(&gameObject(), _draggedGO.Get());
    // The receivers have made their own sticker of it by now; left in place, the copy would
    // float over the menu for ever.
    if (engine::GameObject* lifted = _draggedGO.Get())
        engine()->Destroy(lifted);
    // Cleared so that IsLifting turns false and the next press can make a new copy.
    _draggedGO.Reset();
}

}  // namespace app
