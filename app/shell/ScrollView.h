#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class RectTransform;
}

namespace app {

// A viewport that a finger drags its content up and down in; the content stays between its
// top at the viewport's top and its bottom at the viewport's bottom. The viewport clips the
// content (a Mask beside this component) and takes the drags (a graphic that hits raycasts).
class ScrollView : public engine::Component,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler {
    ENGINE_COMPONENT(ScrollView)

  public:
    // Anchored to the viewport's top, pivot at its own top.
    engine::Handle<engine::RectTransform> content;

    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    // How far the content is scrolled, in canvas units from the top.
    float offset() const { return offset_; }
    // Scrolls to offset, kept within the content's reach.
    void ScrollTo(float offset);

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

  private:
    float offset_ = 0.0f;
};

// Stacks its children's Text rows from the top down at their measured heights, so wrapped
// lines never overlap, and makes itself as tall as the rows. Bold rows start a group and
// get a wider gap above them.
class TextColumn : public engine::Component {
    ENGINE_COMPONENT(TextColumn)

  public:
    float rowGap = 6.0f;
    float groupGap = 40.0f;

    // Lays the rows out again (at once, and whenever the column's width changes).
    void Arrange();

  protected:
    void LateUpdate() override;

  private:
    float arrangedWidth_ = -1.0f;
};

}  // namespace app
