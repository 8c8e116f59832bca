/*
 * Checks drawing on the photo in decorate mode: what strokes leave on the pad, when the pad
 * accepts them, and how the mode variables move as the user goes between drawing, prompts, talk
 * and home. A stroke goes in as touches, leaves its pixels in the pad's nowTexture, and sets the
 * controller's imageChanged when it ends. Tests tap the real controls where the route matters and
 * call the controller directly where only the resulting state does. The world's Open methods must
 * come first, since they load the scenes that hold the controller and the pad.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "app/stickers/StickerNames.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "tests/app/scenes/ActivitySceneWorld.h"

namespace activity_scene_test {
namespace {

using app::ChatMode;

class DecorateDrawingTest : public ActivitySceneWorld {
  protected:
    // A point well inside the photo, clear of every control.
    Vector2 OnPhoto() { return CentreOf("userImage") + Vector2{0, 60}; }
    // Counts pixels with any alpha, whatever their colour, so 0 means a blank pad.
    int PaintedPixels() {
        const auto& pixels = pad()->nowTexture;
        return static_cast<int>(std::count_if(pixels.begin(), pixels.end(),
                                              [](const engine::Color& p) { return p.a > 0.0f; }));
    }
    // A placed decoration sticker as the sticker menus leave it.
    GameObject& PlaceSticker() {
        // Goes on the sticker layer, where the controller looks for decoration. It gets no
        // StickerPinchScale, as these tests need just its presence and its raycast flag.
        GameObject* sticker =
            GameObject::Create(std::string(app::kImageSticker), &c().stickerLayer->transform());
        sticker->SetTag(app::kImageSticker);
        sticker->AddComponent<engine::RectTransform>();
        sticker->AddComponent<engine::UiImage>()->raycastTarget = true;
        return *sticker;
    }
    static bool Touchable(GameObject& sticker) {
        return sticker.GetComponent<engine::UiImage>()->raycastTarget;
    }
};

TEST_F(DecorateDrawingTest, EnteringDecorateShowsTheToolsWithThePenAndTakesStrokesOnThePhoto) {
    ActivityController& a = OpenDecorate();
    // Modes as these tests use them: 0 is talk, 1 decorate and 2 play, while a nextMode of -1
    // stands for leaving through home.
    EXPECT_EQ(a.currMode, 1);
    EXPECT_EQ(a.nextMode, 1);
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Info, "title: LET'S DECORATE!"));
    EXPECT_TRUE(Shown("drawArea"));
    EXPECT_TRUE(Shown("paintTools"));
    EXPECT_TRUE(Shown("paintCanvas"));
    ASSERT_TRUE(pad()->isActiveAndEnabled());
    EXPECT_EQ(pad()->currentTool.Get(), pad()->btnPen.Get());
    // False before the stroke, so the true below can come only from the stroke itself.
    EXPECT_FALSE(a.imageChanged);

    // Stroke moves in ten steps, here 20 across and 4 up or down at a time, so the pad gets a run
    // of moves and not one jump.
    Stroke(OnPhoto(), {200, 40});
    EXPECT_GT(PaintedPixels(), 0);
    EXPECT_TRUE(a.imageChanged) << "the end of a stroke marks the photo as changed";
}

TEST_F(DecorateDrawingTest, PressesOnTheToolsNeverPaint) {
    ActivityController& a = OpenDecorate();
    // These are touches at screen positions, so a press that fell through a control onto the pad
    // would show up as painted pixels. The switch is tapped twice to cover the state after either
    // tap.
    for (const char* control : {"penBtn", "markerBtn", "eraserBtn", "colorCoral", "colorSky",
                                "OnClickSwitch", "OnClickSwitch", "OnClickClear"}) {
        Tap(control);
        EXPECT_EQ(PaintedPixels(), 0) << control;
    }
    EXPECT_FALSE(a.imageChanged);
}

TEST_F(DecorateDrawingTest, DrawPromptsAlternateBetweenTheTwoSetsAndReturnToDrawing) {
    ActivityController& a = OpenDecorate();
    std::vector<int> sets;
    for (int round = 0; round < 3; ++round) {
        Tap("CancelDrawArea");
        sets.push_back(a.ChatSetNum());
        EXPECT_EQ(a.chatMode, ChatMode::DRAW);
        EXPECT_EQ(a.CurrentPrompts().size(), 3u);
        EXPECT_FALSE(pad()->isActiveAndEnabled()) << "no strokes while the prompts show";
        EXPECT_FALSE(Shown("drawArea"));
        EXPECT_TRUE(Shown("bottomPromptArea"));
        // With three prompts this taps three times: two taps reach the last prompt and the third
        // goes past it, which turns the pad back on.
        AdvancePastPrompts();
        EXPECT_TRUE(pad()->isActiveAndEnabled()) << "one advance past the last prompt draws";
        EXPECT_TRUE(Shown("drawArea"));
    }
    // The third round is needed to show that set 1 follows set 2 again.
    EXPECT_EQ(sets, (std::vector<int>{1, 2, 1}));
}

// Drawing turns off raycastTarget on placed stickers, so a finger that lands on one reaches the
// pad beneath. The prompts turn it on again so that stickers can be handled.
TEST_F(DecorateDrawingTest, PlacedStickersLetTheFingerDrawAndAnswerAgainAtThePrompts) {
    ActivityController& a = OpenDecorate();
    GameObject& sticker = PlaceSticker();
    a.DoDrawMode();
    EXPECT_FALSE(Touchable(sticker));
    a.CancelDrawArea();
    EXPECT_TRUE(Touchable(sticker));
    a.DoDrawMode();
    EXPECT_FALSE(Touchable(sticker));
}

TEST_F(DecorateDrawingTest, ThePadTakesStrokesOnlyWhileDrawing) {
    ActivityController& a = OpenSelection();
    EXPECT_FALSE(pad()->isActiveAndEnabled());
    a.DoTalkMode();
    EXPECT_FALSE(pad()->isActiveAndEnabled());
    // Talk is in progress here, so the button asks before changing activity. From the selection
    // screen, as in OpenDecorate, the same tap goes straight to decorate.
    Tap("StickerButton");
    Tap("ConfirmChangeActivity");
    EXPECT_TRUE(pad()->isActiveAndEnabled());
    a.showDecorateOptions();
    EXPECT_FALSE(pad()->isActiveAndEnabled());
    a.DoDrawMode();
    Tap("m_homeButton");
    EXPECT_FALSE(pad()->isActiveAndEnabled()) << "home asks first, with the pad off";
}

// Rows of the mode machine that decorating drives: the operation and the mode variables after
// it, starting from talk in progress.
TEST_F(DecorateDrawingTest, ModeMachineRowsOfDecorate) {
    struct Row {
        const char* operation;
        void (ActivityController::*call)();
        int currMode, nextMode;
        ChatMode chatMode;
    };
    // DoDrawMode moves both mode variables, showDecorateOptions only announces decorate in
    // nextMode, and CancelDrawArea touches chatMode alone.
    const Row rows[] = {
        {"DoDrawMode", &ActivityController::DoDrawMode, 1, 1, ChatMode::TALK},
        {"showDecorateOptions", &ActivityController::showDecorateOptions, 0, 1, ChatMode::TALK},
        {"CancelDrawArea", &ActivityController::CancelDrawArea, 0, 0, ChatMode::DRAW},
    };
    ActivityController& a = OpenSelection();
    for (const Row& row : rows) {
        // Reset for every row, so that a result does not depend on the row before it.
        a.currMode = 0;
        a.nextMode = 0;
        a.chatMode = ChatMode::TALK;
        (a.*row.call)();
        EXPECT_EQ(a.currMode, row.currMode) << row.operation;
        EXPECT_EQ(a.nextMode, row.nextMode) << row.operation;
        EXPECT_EQ(a.chatMode, row.chatMode) << row.operation;
    }
}

TEST_F(DecorateDrawingTest, DecorationStaysFromTalkAndGoesWhenComingFromPlay) {
    ActivityController& a = OpenDecorate();
    GameObject& decoration = PlaceSticker();
    // A Handle turns false once its object is destroyed, so it can be tested where the raw
    // reference would dangle.
    engine::Handle<GameObject> kept(&decoration);
    // Set by hand, because DoDrawMode decides by the mode it comes from whether to clear the
    // photo.
    a.currMode = 0;
    a.DoDrawMode();
    h.Step();
    EXPECT_TRUE(kept) << "from talk the decoration stays";

    // Sits under the photo itself and not on the sticker layer, so the check covers both parents.
    GameObject* hidden = GameObject::Create("playSticker", &c().userImage->transform());
    engine::Handle<GameObject> playSticker(hidden);
    a.currMode = 2;
    a.DoDrawMode();
    h.Step();
    EXPECT_FALSE(kept) << "from play the photo is cleared";
    EXPECT_FALSE(playSticker);
}

TEST_F(DecorateDrawingTest, SwitchingToTalkWithStrokesAsksAndDecliningStartsTalkOnACleanPhoto) {
    ActivityController& a = OpenDecorate();
    Stroke(OnPhoto(), {200, 0});
    ASSERT_TRUE(a.imageChanged);
    Tap("TalkButton");
    ASSERT_TRUE(Shown("exitActivityPopup"));
    Tap("ConfirmChangeActivity");
    ASSERT_TRUE(Shown("saveImagePopActivity"));
    // The mode holds until the save question is answered; confirming the change alone does not
    // switch.
    EXPECT_EQ(a.currMode, 1);
    Tap("exitDecorate");
    EXPECT_EQ(a.currMode, 0);
    EXPECT_FALSE(a.imageChanged);
    EXPECT_EQ(PaintedPixels(), 0);
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Info, "title: LET'S TALK!"));
}

TEST_F(DecorateDrawingTest, HomeInDecorateAsksAndNoLeavesForTheLandingScreen) {
    ActivityController& a = OpenDecorate();
    Tap("m_homeButton");
    // The destination is already recorded while the question is still open.
    EXPECT_EQ(a.nextMode, -1);
    ASSERT_TRUE(Shown("saveImagePopup")) << "asked even with nothing drawn";
    Tap("AnswerSaveQuestion");
    EXPECT_TRUE(RunUntilModule("Landing"));
}

}  // namespace
}  // namespace activity_scene_test
