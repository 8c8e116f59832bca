/*
 * Checks the sticker side of decorating: picking from the category menu, placing, throwing away,
 * and the voice-overs, prompts and idle reminder around it. A sticker is chosen by tap or long
 * press, becomes a child of the controller's sticker layer, and its placing closes the menu and
 * starts the category's prompts. The controller's chatMode then decides what a drop on the trash
 * can leads to. Many steps are followed by Settle, because objects are destroyed late and a new
 * gesture must not be taken together with the last tap.
 */
#include <string>

#include "app/shell/InactivityDetection.h"
#include "app/shell/MainModel.h"
#include "app/stickers/StickerDragDrop.h"
#include "app/stickers/StickerNames.h"
#include "app/stickers/StickerPinchScale.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "tests/app/scenes/ActivitySceneWorld.h"

namespace activity_scene_test {
namespace {

using app::ChatMode;
using app::StickerPinchScale;
using engine::Vector3;

class DecorateStickersTest : public ActivitySceneWorld {
  protected:
    // Decorate, then the sticker menu on a category by its button.
    ActivityController& OpenCategory(const std::string& button = "DoStickerMode") {
        // Loads the main scene again on each call, so stickers and controller references from an
        // earlier call must not be used afterwards.
        OpenDecorate();
        Tap("ShowStickersMenu");
        Tap(button);
        return c();
    }
    // Looks at direct children of the sticker layer only, so a copy lifted from the menu and held
    // elsewhere is not counted.
    std::vector<GameObject*> Placed() {
        std::vector<GameObject*> placed;
        for (const auto& child : c().stickerLayer->children()) {
            if (child->name() == app::kImageSticker)
                placed.push_back(child.get());
        }
        return placed;
    }
    // Drags the first placed sticker onto the trash can.
    void ThrowAway() {
        // At least one sticker must be placed, since front() on an empty list is undefined.
        Drag(CentreOf(*Placed().front()), CentreOf(*c().trashcan));
        Settle();
    }
    // Every object named "imageSticker" anywhere: placed ones and any lifted copy.
    std::size_t AllStickers() { return All(std::string(app::kImageSticker)).size(); }
};

TEST_F(DecorateStickersTest, TapAndLongPressEachPlaceOneTouchableStickerAtTheDropPosition) {
    for (bool longPress : {false, true}) {
        SCOPED_TRACE(longPress ? "long press" : "tap");
        OpenCategory();
        if (longPress)
            LongPress("crown");
        else
            Tap("crown");
        Settle();
        const std::vector<GameObject*> placed = Placed();
        ASSERT_EQ(placed.size(), 1u);
        // Placed() sees the layer and AllStickers() sees every loaded scene, so 1 in both means
        // that no lifted copy was left behind.
        EXPECT_EQ(AllStickers(), 1u) << "nothing left over the menu";
        GameObject& sticker = *placed.front();
        EXPECT_LT(
            Vector3::Distance(sticker.transform().position(), StickerPinchScale::kInitialDrop),
            1e-3f);
        EXPECT_TRUE(sticker.GetComponent<engine::UiImage>()->raycastTarget);
        // A placed sticker is moved and scaled through StickerPinchScale; it must not keep the
        // StickerDragDrop component.
        EXPECT_EQ(sticker.GetComponent<app::StickerDragDrop>(), nullptr);
        EXPECT_NE(sticker.GetComponent<StickerPinchScale>(), nullptr);
        EXPECT_TRUE(c().imageChanged);
        EXPECT_EQ(c().chatMode, ChatMode::STICKERS);
        EXPECT_EQ(c().CurrentPrompts().size(), 3u);
        EXPECT_FALSE(Shown("stickerMenu"));
        EXPECT_TRUE(Shown("bottomPromptArea"));
        // Back to drawing for the next round.
        c().exitDecorate();
        Settle();
    }
}

TEST_F(DecorateStickersTest, TheCategoryVoiceOverPlaysOncePerModule) {
    ActivityController& a = OpenDecorate();
    a.ShowStickersMenu();
    a.DoStickerMode(1);
    EXPECT_TRUE(IsPlaying("app1_hats"));
    Settle();
    // Silences the first playing, so that a clip found alive later must have been started again.
    app::AudioController::StopAll(false);
    Settle();
    // Goes through category 2 so that the return to 1 is a real change of category and not a
    // repeated press.
    a.DoStickerMode(2);
    a.DoStickerMode(1);
    EXPECT_FALSE(IsPlaying("app1_hats")) << "once per module";
    // Started by category 2 and still alive after the switch back to 1.
    EXPECT_TRUE(IsPlaying("app1_bubble"));
}

TEST_F(DecorateStickersTest, OnlyAChangeOfCategoryRestartsThePrompts) {
    ActivityController& a = OpenDecorate();
    a.ShowStickersMenu();
    a.DoStickerMode(2);
    Tap("bubble_hi");
    // Moves the prompts from index 0 to 1, so that a restart can be told from a position that was
    // kept.
    Tap("advanceChatButton");
    ASSERT_EQ(a.CurrentPromptIndex(), 1);
    a.ShowStickersMenu();
    a.DoStickerMode(2);
    EXPECT_EQ(a.CurrentPromptIndex(), 1) << "same category";
    a.DoStickerMode(3);
    EXPECT_EQ(a.CurrentPromptIndex(), 0);
    EXPECT_EQ(app::MainModel::Instance().CurrentCategory(), app::ActivityCategory::EMOJI);
}

TEST_F(DecorateStickersTest, TheFirstStickerShowsTheTurnHintUntilTheNextTouch) {
    OpenCategory();
    Tap("crown");
    EXPECT_TRUE(Shown("rotate_icon"));
    // The title is just a spot to touch: the hint goes without the sticker being touched.
    TapAt(CentreOf("titleText"));
    EXPECT_FALSE(Shown("rotate_icon"));
    c().ShowStickersMenu();
    Tap("DoStickerMode");
    Tap("bow");
    EXPECT_FALSE(Shown("rotate_icon")) << "only the first sticker";
}

TEST_F(DecorateStickersTest, PressingACategoryTwiceLeavesItEnlargedOnce) {
    OpenCategory("DoStickerMode_3");
    Tap("DoStickerMode_3");
    // A second enlargement on top of the first would give 1.2 x 1.2 = 1.44.
    EXPECT_NEAR(Active("DoStickerMode_3")->transform().localScale().x, 1.2f, 1e-5f);
    Tap("DoStickerMode_2");
    EXPECT_NEAR(Active("DoStickerMode_3")->transform().localScale().x, 1.0f, 1e-5f);
    EXPECT_NEAR(Active("DoStickerMode_2")->transform().localScale().x, 1.2f, 1e-5f);
}

TEST_F(DecorateStickersTest, TrashDuringStickerPromptsReturnsToTheMenuAndAtDrawPromptsJustRemoves) {
    ActivityController& a = OpenCategory();
    Tap("crown");
    Settle();
    ThrowAway();
    EXPECT_TRUE(Placed().empty());
    EXPECT_TRUE(Shown("stickerMenu")) << "back to the menu";

    Tap("DoStickerMode");
    Tap("crown");
    Settle();
    // Moves chatMode from STICKERS to DRAW with the sticker still in place, so the same drop on
    // the trash can now leaves the menu closed.
    a.CancelDrawArea();
    ASSERT_EQ(a.chatMode, ChatMode::DRAW);
    ThrowAway();
    EXPECT_TRUE(Placed().empty());
    EXPECT_FALSE(Shown("stickerMenu"));
}

TEST_F(DecorateStickersTest, TheIdleReminderComesAfterFifteenSecondsThenEveryTwenty) {
    OpenCategory();
    // 14.8 s is just short of the 15 s limit, and the next 0.4 s brings it to 15.2 s, just past
    // it.
    h.RunFor(14.8);
    EXPECT_FALSE(IsPlaying("app1_stickerinactivity"));
    h.RunFor(0.4);
    EXPECT_TRUE(IsPlaying("app1_stickerinactivity"));
    // Without this the first reminder could still be playing and be taken for the second.
    app::AudioController::StopAll(false);
    Settle();
    // The second reminder is due near 35 s. This reaches 34.2 s plus the settling frames, and the
    // last second carries it past.
    h.RunFor(19.0);
    EXPECT_FALSE(IsPlaying("app1_stickerinactivity"));
    h.RunFor(1.0);
    EXPECT_TRUE(IsPlaying("app1_stickerinactivity"));
    Tap("crown");
    EXPECT_FALSE(app::InactivityDetection::Instance().Running()) << "a placed sticker ends it";
}

TEST_F(DecorateStickersTest, ClearingTheStickersKeepsWhatIsTaggedTrash) {
    ActivityController& a = OpenCategory();
    Tap("crown");
    Settle();
    // Both bins are bare objects, one on the layer and one on the photo, so the tag is all that
    // sets them apart from what gets cleared.
    GameObject* keptOnLayer = GameObject::Create("bin", &a.stickerLayer->transform());
    keptOnLayer->SetTag(app::kTrashTag);
    GameObject* keptOnPhoto = GameObject::Create("bin", &a.userImage->transform());
    keptOnPhoto->SetTag(app::kTrashTag);
    engine::Handle<GameObject> layerBin(keptOnLayer), photoBin(keptOnPhoto);
    a.exitDecorate();
    Settle();
    // The crown shows that clearing did take place; otherwise the surviving bins would prove
    // nothing.
    EXPECT_TRUE(Placed().empty());
    EXPECT_TRUE(layerBin);
    EXPECT_TRUE(photoBin);
}

}  // namespace
}  // namespace activity_scene_test
