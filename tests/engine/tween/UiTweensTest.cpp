/*
 * Starts tweens on a rect's anchored x, a graphic's alpha and a canvas group's alpha, then runs
 * the fixture's clock past the longest and checks where the values end.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

TEST(UiTweensTest, AnchoredXOpacityAndGroupAlphaReachTheirEnds) {
    ui_test::UiFixture ui;
    GameObject* strip = ui.AddImage("strip", nullptr, {100, 100}, {0, 40});
    auto* rect = strip->GetComponent<RectTransform>();
    auto* graphic = strip->GetComponent<Graphic>();
    auto* group = strip->AddComponent<CanvasGroup>();
    TweenService().Start(AnchoredXTarget(*rect), -1080.0f, TweenSettings(0.5f, Ease::InOutQuad));
    TweenService().Start(AlphaTarget(*graphic), 0.0f, TweenSettings(0.5f));
    TweenService().Start(GroupAlphaTarget(*group), 0.25f, TweenSettings(0.0f));
    EXPECT_FLOAT_EQ(group->alpha, 0.25f) << "zero length sets at once";
    ui.harness.RunFor(0.25);
    // Half of the 0.5 s has passed, and InOutQuad is at half its range there: -1080 / 2 = -540.
    // The wide tolerance leaves room for whole frames.
    EXPECT_NEAR(rect->anchoredPosition().x, -540.0f, 30.0f);
    ui.harness.RunFor(0.3);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, -1080.0f);
    // The x target must leave y as it was.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 40.0f);
    EXPECT_FLOAT_EQ(graphic->color.a, 0.0f);
    EXPECT_FLOAT_EQ(graphic->color.r, 1.0f);
}

}  // namespace
