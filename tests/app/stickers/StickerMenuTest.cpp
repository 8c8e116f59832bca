/*
 * Builds a small item menu on a simulated canvas and checks how it pages sideways, starts over
 * when shown again, hands lifted items to the activity and swaps a dragged copy's image by height.
 * A menu is made while its panel is inactive and then driven by method calls or touches. The
 * paging tests let the harness run time forward before they read the container's offset. Passes of
 * a loop inside one test share the scene and the activity, so the loops that make menus destroy
 * the panel at the end of each pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/stickers/PlayStickerMenuControl.h"
#include "app/stickers/StickerDragDrop.h"
#include "app/stickers/StickerMenuControl.h"
#include "engine/render/Texture.h"
#include "tests/app/stickers/StickerScene.h"

using app::PlayStickerMenuControl;
using app::StickerDragDrop;
using app::StickerMenuBase;
using app::StickerMenuControl;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// A menu panel at the bottom of the screen: the menu component on the panel, the items'
// container inside it (anchored at its left edge, so its offset is the scroll position) and
// three 200 x 200 items with drag components.
class StickerMenuTest : public ::testing::Test, protected sticker_test::StickerScene {
  protected:
    // Each call overwrites panel and container, so the helpers below act on the newest menu only.
    template <typename Menu>
    Menu* MakeMenu(float containerWidth = 2400) {
        panel = ui.AddImage("menu", nullptr, {1080, 400}, {0, -700});
        // The panel goes inactive before the menu component is added, so the component is not
        // enabled until Show, when _activity and _itemsContainer are already set.
        panel->SetActive(false);
        container = ui.AddImage("items", panel, {containerWidth, 300})
                        ->template GetComponent<engine::RectTransform>();
        for (int i = 0; i < 3; ++i) {
            // The items are placed at -300, 0 and 300. Being 200 wide, they leave gaps of 100, so
            // a press on one item's centre cannot touch its neighbour.
            GameObject* item = ui.AddImage("item" + std::to_string(i), &container->gameObject(),
                                           {200, 200}, {300.0f * (i - 1), 0});
            item->AddComponent<StickerDragDrop>();
        }
        auto* menu = panel->AddComponent<Menu>();
        menu->_activity = activity;
        menu->_itemsContainer = container;
        return menu;
    }

    void Show() {
        panel->SetActive(true);
        ui.harness.Step();
    }
    void Hide() { panel->SetActive(false); }

    GameObject* Item(int i) const { return &container->transform().GetChild(i)->gameObject(); }
    StickerDragDrop* Drag(int i) const { return Item(i)->GetComponent<StickerDragDrop>(); }
    float Offset() const { return container->anchoredPosition().x; }

    // A long press on item i, long enough to lift its copy.
    void LongPress(int i) {
        // The finger goes down and up at the same point, so the copy is lifted by time alone and
        // not by movement.
        const Vector2 at = ScreenCentre(*Item(i));
        ui.Press(0, at);
        ui.harness.Step(10);
        ui.Release(0, at);
        Settle();
    }

    GameObject* panel = nullptr;
    engine::RectTransform* container = nullptr;
};

// The expected offsets follow from two bounds: 0 for the first page and swipeDelta minus width for
// the last. With width 2400 and pages of 800 the last is 800 - 2400 = -1600, where a third press
// stays. A container of 500 is narrower than its page, so its last offset is 800 - 500 = +300:
// next goes to 300 instead of -800, and previous returns to 0.
TEST_F(StickerMenuTest, PagesStayBetweenTheFirstAndTheLast) {
    struct Case {
        std::string name;
        float width;
        float swipeDelta;
        std::string presses;  // N next, P previous
        float expected;
    };
    const Case cases[] = {
        {"next", 2400, 800, "N", -800},
        {"next twice reaches the last page", 2400, 800, "NN", -1600},
        {"next on the last page", 2400, 800, "NNN", -1600},
        {"previous on the first page", 2400, 800, "P", 0},
        {"next, next, previous", 2400, 800, "NNP", -800},
        {"pages of another width", 2400, 600, "NNNN", -1800},
        {"narrower than a page: next", 500, 800, "N", 300},
        {"narrower than a page: next, previous", 500, 800, "NP", 0},
    };
    for (const Case& c : cases) {
        auto* menu = MakeMenu<StickerMenuControl>(c.width);
        menu->swipeDelta = c.swipeDelta;
        Show();
        for (char press : c.presses) {
            menu->CallMethod(press == 'N' ? "NextSection" : "PrevSection");
            // swipeSpeed is used as a duration here. The extra 0.1 lets the slide finish before
            // the next press, so that each press starts from a settled page.
            ui.harness.RunFor(StickerMenuControl::swipeSpeed + 0.1);
        }
        EXPECT_NEAR(Offset(), c.expected, 1e-3f) << c.name;
        ui.harness.engine().DestroyImmediate(panel);
    }
}

TEST_F(StickerMenuTest, APageMovesOverHalfASecond) {
    auto* menu = MakeMenu<StickerMenuControl>();
    Show();

    menu->NextSection();
    ui.harness.RunFor(StickerMenuControl::swipeSpeed / 2);
    const float halfway = Offset();
    ui.harness.RunFor(StickerMenuControl::swipeSpeed / 2);

    // Halfway only has to lie strictly between the two pages, so the test holds for different
    // easing curves and fails if the page jumps.
    EXPECT_LT(halfway, -1.0f);
    EXPECT_GT(halfway, -799.0f);
    EXPECT_NEAR(Offset(), -800.0f, 1e-3f);
}

TEST_F(StickerMenuTest, ShowingTheMenuAgainOpensItsFirstPage) {
    struct Case {
        std::string name;
        double pageTime;  // how long the last page animation ran before hiding
    };
    // The two times leave the second page turn in different states: 0.6 lets it end, 0.2
    // interrupts it on the way.
    const Case cases[] = {{"hidden on the third page", 0.6}, {"hidden while paging", 0.2}};
    for (const Case& c : cases) {
        auto* menu = MakeMenu<StickerMenuControl>();
        Show();
        menu->NextSection();
        ui.harness.RunFor(0.6);
        menu->NextSection();
        ui.harness.RunFor(c.pageTime);

        Hide();
        ui.harness.Step();
        panel->SetActive(true);
        // The offset is read without a step in between, so the reset has to happen in the
        // activation itself and not in a later frame.
        EXPECT_FLOAT_EQ(Offset(), 0.0f) << c.name;
        // Running on for longer than a page turn shows that no animation left over from before
        // hiding moves the container again.
        ui.harness.RunFor(0.6);
        EXPECT_FLOAT_EQ(Offset(), 0.0f) << c.name;
        ui.harness.engine().DestroyImmediate(panel);
    }
}

TEST_F(StickerMenuTest, EachItemHandsItsLiftedCopyToTheActivityOnce) {
    for (bool play : {false, true}) {
        // The cast gives both branches of the conditional a common type; the other menu pointer
        // then converts to the base implicitly.
        StickerMenuBase* menu =
            play ? static_cast<StickerMenuBase*>(MakeMenu<PlayStickerMenuControl>())
                 : MakeMenu<StickerMenuControl>();
        activity->drops.clear();
        activity->lifts.clear();
        EXPECT_EQ(Drag(0)->DragEnded.ListenerCount(), 0) << "not yet shown, play " << play;

        // Showing twice would leave two listeners on each item if the menu subscribed again at
        // each enabling, and one long press would then be recorded as two drops.
        Show();
        Hide();
        Show();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Drag(i)->DragEnded.ListenerCount(), 1) << i << " play " << play;
        LongPress(2);

        ASSERT_EQ(activity->drops.size(), 1u) << play;
        EXPECT_EQ(activity->drops.front().original, Item(2));
        ASSERT_NE(activity->drops.front().sticker, nullptr) << play;
        EXPECT_EQ(activity->drops.front().stickerName, app::kImageSticker);
        EXPECT_EQ(activity->drops.front().stickerParent, &ui.canvas->gameObject());
        EXPECT_EQ(activity->drops.front().play, play);
        // Only the play menu reports the start of a lift, once.
        EXPECT_EQ(activity->lifts,
                  play ? std::vector<GameObject*>{Item(2)} : std::vector<GameObject*>{});
        ui.harness.engine().DestroyImmediate(&menu->gameObject());
    }
}

TEST_F(StickerMenuTest, APlayCopyShowsTheLargeImageAboveTheSwitchHeight) {
    auto* menu = MakeMenu<PlayStickerMenuControl>();
    auto sprite = [](int w, int h) {
        return engine::Sprite::Create(engine::Texture::Create(w, h).Value());
    };
    // Every sprite has its own size, so a large image taken from the wrong index would also show
    // in the size check: small 1 is 110 x 90 and must turn into large 1, 320 x 280.
    menu->smallSprites = {sprite(100, 100), sprite(110, 90), sprite(120, 80)};
    menu->largeSprites = {sprite(300, 300), sprite(320, 280), sprite(340, 260)};
    GameObject* copy = ui.AddImage("imageSticker", nullptr, {200, 200});
    auto* image = copy->GetComponent<engine::UiImage>();
    auto* rect = copy->GetComponent<engine::RectTransform>();
    image->sprite = menu->smallSprites[1];
    rect->SetSizeDelta({110, 90});

    struct Step {
        float worldY;
        bool large;  // the image expected afterwards
        int largeLines;
    };
    // The order of the steps matters, because at -2.0 the image keeps whatever it had: coming down
    // from -1.0 it stays large, coming up from -2.5 it stays small. The last column is a running
    // total that grows only on a change from small to large, so it is 1 after -1.5, still 1 at
    // -1.0, and 2 after the second rise.
    const Step steps[] = {
        {-3.0f, false, 0}, {-1.5f, true, 1},  {-1.0f, true, 1}, {-2.0f, true, 1},
        {-2.5f, false, 1}, {-2.0f, false, 1}, {0.0f, true, 2},
    };
    for (const Step& s : steps) {
        Vector3 at = copy->transform().position();
        copy->transform().SetPosition({at.x, s.worldY, at.z});

        menu->HandlePlayStickerDrag(Item(1), copy);

        const std::string label = "at " + std::to_string(s.worldY);
        EXPECT_EQ(image->sprite, s.large ? menu->largeSprites[1] : menu->smallSprites[1]) << label;
        EXPECT_EQ(image->color,
                  s.large ? PlayStickerMenuControl::transparent : engine::Color::White())
            << label;
        EXPECT_EQ(rect->sizeDelta(), (s.large ? Vector2{320, 280} : Vector2{110, 90})) << label;
        // The large image is drawn at 0.7 of its size, so 320 x 280 covers 224 x 196 units, and
        // going back to the small image must restore the scale to 1.
        EXPECT_EQ(copy->transform().localScale(), Vector3::One() * (s.large ? 0.7f : 1.0f))
            << label;
        EXPECT_EQ(ui.harness.log().Count(engine::LogLevel::Info, "large sprite"), s.largeLines)
            << label;
    }
}

}  // namespace
