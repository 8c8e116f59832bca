/*
 * Moves a strip of pages sideways inside a viewport, one viewport width per swipe, with a row of
 * dots showing the current page. Start measures the viewport into swipeDelta, which both the dot
 * count and the swipe distance depend on, and then starts the coroutine that makes the dots. Each
 * finished swipe works out one target x and hands it to both SlideStripTo and UpdateDots.
 */
#include "app/screens/SwipeMenu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/core/Transform.h"
#include "engine/gestures/SwipeGestureRecognizer.h"
#include "engine/math/MathUtil.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace app {

using engine::Color;
using engine::RectTransform;

const engine::MethodTable& SwipeMenu::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(&Component::Methods()).Add("HandleNext", &SwipeMenu::HandleNext);
    return table;
}

void SwipeMenu::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(_itemsContainer);
    visitor(_rTrans);
    visitor(progressDotsContainer);
    visitor(progressDotTemplate);
    visitor(progressDots);
}

void SwipeMenu::Start() {
    _rTrans = GetComponent<RectTransform>();
    // Without a rect transform swipeDelta keeps its earlier value; MakeProgressDots refuses to run
    // if that is zero or less.
    if (_rTrans)
        swipeDelta = _rTrans->rect().width;
    else
        engine::Log::Error("SwipeMenu on " + gameObject().name() + " has no rect transform");
    InitItems();
}

void SwipeMenu::InitItems() {
    StartCoroutine("MakeProgressDots", MakeProgressDots());
}

engine::Task SwipeMenu::MakeProgressDots() {
    // The strip is measured only after this wait, so size changes made earlier in the frame are
    // counted.
    co_await engine::WaitForEndOfFrame{};
    if (!_itemsContainer || !progressDotsContainer || !progressDotTemplate || swipeDelta <= 0) {
        engine::Log::Error("SwipeMenu on " + gameObject().name() + " cannot make its dots");
        co_return;
    }
    // One dot per viewport width: a 960 wide strip in a 320 wide viewport gives 3. Rounding
    // absorbs small differences in the measured widths.
    const float pages = engine::RoundToEven(StripWidth() / swipeDelta);
    const int count = std::max(0, static_cast<int>(pages));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* dot =
            engine::Instantiate(*progressDotTemplate, &progressDotsContainer->transform(),
                                engine::Placement::KeepLocal);
        engine::UiImage* image = dot->GetComponent<engine::UiImage>();
        // Added even when the dot has no image, so that an index in progressDots still matches its
        // page.
        progressDots.emplace_back(image);
        if (image)
            image->color = i == 0 ? kCurrentDotColor : kOtherDotColor;
    }
}

void SwipeMenu::HandleSwipe(const engine::SwipeGestureRecognizer& gesture) {
    if (gesture.State() != engine::GestureState::Ended || !_itemsContainer)
        return;
    const engine::SwipeDirection direction = gesture.EndDirection();
    engine::Log::Info("swiped!" + std::string(engine::SwipeDirectionName(direction)));
    float delta = 0.0f;
    if (direction == engine::SwipeDirection::Right)
        delta = swipeDelta;
    else if (direction == engine::SwipeDirection::Left)
        delta = -swipeDelta;
    // A strip narrower than the viewport has nowhere to go but 0.
    const float lowest = std::min(swipeDelta - StripWidth(), 0.0f);
    // With a 960 strip and a 320 viewport, x stays between -640 and 0, so a left swipe on the last
    // page goes nowhere. Capping lowest at 0 also keeps the bounds in the order std::clamp
    // requires.
    const float x = std::clamp(_itemsContainer->anchoredPosition().x + delta, lowest, 0.0f);
    SlideStripTo(x);
    // Takes the target x, because the strip itself has only begun to slide.
    UpdateDots(x);
}

void SwipeMenu::HandleNext() {
    engine::Log::Info("next menu");
}

void SwipeMenu::UpdateDots(float xPos) {
    if (!progressDotsContainer)
        return;
    const int children = progressDotsContainer->transform().childCount();
    const float width = StripWidth();
    // The share of the strip that has been passed, scaled to the number of dots: 640 / 960 × 3
    // gives page 2. A zero width counts as page 0 and avoids the division.
    const float page = width > 0 ? engine::RoundToEven(std::fabs(xPos / width) * children) : 0;
    // The container's child count and the list can differ, for instance before the dots are made;
    // the smaller one keeps the index in range.
    const int dots = std::min(children, static_cast<int>(progressDots.size()));
    for (int i = 0; i < dots; ++i) {
        engine::UiImage* image = progressDots[static_cast<std::size_t>(i)].Get();
        if (!image)
            continue;
        const Color to = static_cast<float>(i) == page ? kCurrentDotColor : kOtherDotColor;
        auto target = engine::MakeTarget<Color>(
            *image, [](engine::UiImage& im) { return im.color; },
            [](engine::UiImage& im, const Color& c) { im.color = c; });
        auto& tweens = engine::TweenService();
        // Ends a fade left from an earlier swipe, which would otherwise write the same colour as
        // the new one.
        tweens.KillTweensOf(engine::TweenIdOf(*image));
        tweens.Start(std::move(target), to, engine::TweenSettings(1.0f));
    }
}

// The caller must have checked _itemsContainer. Only x is animated; y is read again at each step,
// so a change to it during the slide is kept.
void SwipeMenu::SlideStripTo(float x) {
    auto& tweens = engine::TweenService();
    tweens.KillTweensOf(engine::TweenIdOf(*_itemsContainer));
    auto target = engine::MakeTarget<float>(
        *_itemsContainer, [](RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, float value) {
            r.SetAnchoredPosition({value, r.anchoredPosition().y});
        });
    tweens.Start(std::move(target), x, engine::TweenSettings(swipeSpeed));
}

float SwipeMenu::StripWidth() const {
    return _itemsContainer ? _itemsContainer->rect().width : 0.0f;
}

}  // namespace app
