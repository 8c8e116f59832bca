/*
 * Checks that tapping a menu item drops its sticker template according to the activity's current
 * and next modes. The tap goes through the button and its listener to selectSticker, which calls
 * the activity; the activity records each drop for the test to count.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/stickers/selectSticker.h"
#include "engine/ui/Button.h"
#include "tests/app/stickers/StickerScene.h"

using app::selectSticker;
using engine::GameObject;

namespace {

// A tappable menu item: an image with a button whose click the scene binds to TaskOnClick,
// standing for a sticker template.
class SelectStickerTest : public ::testing::Test, protected sticker_test::StickerScene {
  protected:
    SelectStickerTest() : stickerTemplate(GameObject::CreateTemplate("hat")) {
        item = ui.AddImage("item", nullptr, {200, 200}, {0, -700});
        auto* button = item->AddComponent<engine::Button>();
        select = item->AddComponent<selectSticker>();
        select->_activity = activity;
        // A plain pointer to the template; the fixture's unique_ptr owns it and has to outlive the
        // taps.
        select->stickerTemplate = stickerTemplate.get();
        // Bound by method name, so renaming TaskOnClick would break this link without a compile
        // error.
        button->onClick.AddPersistentListener(select, "TaskOnClick");
    }

    std::unique_ptr<GameObject> stickerTemplate;
    GameObject* item = nullptr;
    selectSticker* select = nullptr;
};

TEST_F(SelectStickerTest, ATapPlacesAtMostOneStickerByTheActivitysModes) {
    struct Case {
        std::string name;
        int nextMode;
        int currMode;
        int decorateDrops;
        int playDrops;
    };
    const Case cases[] = {
        {"entering decorate", 1, 0, 1, 0},
        // The decorate drop makes the mode decorate, so play does not place a second one.
        {"entering decorate from play", 1, 2, 1, 0},
        {"playing", 2, 2, 0, 1},
        {"entering play, not yet in it", 2, 0, 0, 0},
        {"talking", 0, 0, 0, 0},
        {"in decorate, leaving for landing", -1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        // All cases share one activity, so both modes are set and the old drops cleared before
        // each tap.
        activity->nextMode = c.nextMode;
        activity->currMode = c.currMode;
        activity->drops.clear();

        Tap(ScreenCentre(*item));

        // Counted apart, so a tap that dropped in both ways would show up.
        int decorate = 0;
        int play = 0;
        for (const auto& drop : activity->drops) {
            EXPECT_EQ(drop.original, stickerTemplate.get()) << c.name;
            EXPECT_EQ(drop.sticker, item) << c.name;
            ++(drop.play ? play : decorate);
        }
        EXPECT_EQ(decorate, c.decorateDrops) << c.name;
        EXPECT_EQ(play, c.playDrops) << c.name;
    }
}

}  // namespace
