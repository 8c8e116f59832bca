#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace engine {
class SwipeGestureRecognizer;
}

namespace app {

// A horizontally paged menu: a strip of pages slides inside a viewport one page wide (this
// component's own rectangle), a page at a time, and a row of progress dots shows which page
// is on display. A swipe-gesture recognizer in the scene reports to HandleSwipe. Menus with
// items of their own derive from it and override InitItems.
class SwipeMenu : public engine::Component {
    ENGINE_COMPONENT(SwipeMenu)

  public:
    static constexpr engine::Color kCurrentDotColor = engine::Color::White();
    static constexpr engine::Color kOtherDotColor = engine::Color::Black();

    const engine::MethodTable& Methods() const override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override;

    // Scene set-up, before the first frame.
    void SetItemsContainer(engine::RectTransform* strip) { _itemsContainer = strip; }
    void SetSwipeSpeed(float seconds) { swipeSpeed = seconds; }
    void SetProgressDotsContainer(engine::RectTransform* container) {
        progressDotsContainer = container;
    }
    void SetProgressDotTemplate(engine::GameObject* dot) { progressDotTemplate = dot; }

    // Page width in interface units: the viewport's width from the first frame on.
    float SwipeDelta() const { return swipeDelta; }
    const std::vector<engine::Handle<engine::UiImage>>& ProgressDots() const {
        return progressDots;
    }

    // Acts on finished swipes only: right shows the previous page, left the next one.
    void HandleSwipe(const engine::SwipeGestureRecognizer& gesture);
    // For a next button; only logs.
    void HandleNext();

  protected:
    void Start() override;
    virtual void InitItems();
    // Colours the dots for the strip at xPos: the dot of that page white, the others black.
    void UpdateDots(float xPos);

    engine::Handle<engine::RectTransform> _itemsContainer;
    float swipeDelta = 100.0f;
    float swipeSpeed = 0.5f;
    engine::Handle<engine::RectTransform> _rTrans;
    engine::Handle<engine::RectTransform> progressDotsContainer;
    engine::Handle<engine::GameObject> progressDotTemplate;
    std::vector<engine::Handle<engine::UiImage>> progressDots;

  private:
    engine::Task MakeProgressDots();
    void SlideStripTo(float x);
    float StripWidth() const;
};

}  // namespace app
