/*
 * Checks the long press that lifts a copy of a menu item, from the press through DragStarted and
 * the copy's creation to DragEnded on release. The fixture lays out three items and records each
 * one's events separately, so a test can also see that the neighbours stayed silent. Presses go
 * through the simulated screen and need frames to be noticed, so the tests step the engine between
 * press and release and let the scene settle afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/stickers/StickerDragDrop.h"
#include "app/stickers/StickerPinchScale.h"
#include "engine/core/Engine.h"
#include "engine/gestures/GestureService.h"
#include "engine/ui/BoxCollider2D.h"
#include "tests/app/stickers/StickerScene.h"

using app::StickerDragDrop;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// What one item's events reported.
struct Heard {
    std::vector<GameObject*> started;
    // The item comes first and the lifted copy second; the copy is null when the press ended
    // before one was made.
    std::vector<std::pair<GameObject*, GameObject*>> ended;
};

// A menu strip near the bottom of the screen with three 200 x 200 items side by side.
class StickerDragDropTest : public ::testing::Test, protected sticker_test::StickerScene {
  protected:
    StickerDragDropTest() {
        strip = ui.AddImage("strip", nullptr, {1080, 300}, {0, -700});
        // The centres lie at x = -300, 0 and 300, so items 200 wide leave gaps of 100 between
        // them.
        for (int i = 0; i < 3; ++i) {
            GameObject* item =
                ui.AddImage("item" + std::to_string(i), strip, {200, 200}, {300.0f * (i - 1), 0});
            items.push_back(item->AddComponent<StickerDragDrop>());
        }
        // Sized before the subscriptions, whose handlers write to heard by index.
        heard.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            connections.emplace_back(items[i]->DragStarted.Subscribe(
                [this, i](GameObject* item) { heard[i].started.push_back(item); }));
            connections.emplace_back(
                items[i]->DragEnded.Subscribe([this, i](GameObject* item, GameObject* copy) {
                    heard[i].ended.emplace_back(item, copy);
                }));
        }
    }

    // Presses at, keeps the finger there for frames frames and lifts it.
    void Hold(Vector2 at, int frames) {
        ui.Press(0, at);
        ui.harness.Step(frames);
        ui.Release(0, at);
    }

    // Searches the whole engine by name instead of asking the items, so a second or forgotten copy
    // is found as well.
    std::vector<GameObject*> Lifted() {
        std::vector<GameObject*> found;
        ui.harness.engine().ForEachObject([&](GameObject& o) {
            if (o.name() == app::kImageSticker)
                found.push_back(&o);
        });
        return found;
    }

    GameObject* strip = nullptr;
    std::vector<StickerDragDrop*> items;
    std::vector<Heard> heard;
    // Declared last and so destroyed first: the handlers are disconnected before the lists they
    // write to are gone.
    std::vector<engine::ScopedConnection> connections;
};

TEST_F(StickerDragDropTest, ALongPressLiftsOneCopyOfTheItemUntilRelease) {
    StickerDragDrop* item = items[1];
    GameObject& itemObject = item->gameObject();
    const Vector2 at = ScreenCentre(itemObject);

    // The items have logged their own enabling during setup, so only a rise above this count would
    // point to the copy.
    const int enablings = ui.harness.log().Count(engine::LogLevel::Info, "enabled");
    ui.Press(0, at);
    // Far longer than the 10 frames that are enough elsewhere, to show that holding on makes no
    // second copy.
    ui.harness.Step(60);
    const std::vector<GameObject*> lifted = Lifted();
    ASSERT_EQ(lifted.size(), 1u);
    GameObject* copy = lifted.front();
    EXPECT_EQ(item->_draggedGO.Get(), copy);
    EXPECT_TRUE(copy->CompareTag(app::kImageSticker));
    EXPECT_EQ(copy->parentObject(), &ui.canvas->gameObject());
    // The last sibling under the canvas is drawn over the others, so the copy floats above the
    // menu.
    EXPECT_EQ(copy->transform().GetSiblingIndex(), ui.canvas->transform().childCount() - 1);
    EXPECT_EQ(copy->GetComponent<StickerDragDrop>(), nullptr);
    // The copy lies right under the finger and must not catch the touches itself.
    EXPECT_FALSE(copy->GetComponent<engine::UiImage>()->raycastTarget);
    EXPECT_LT(Vector3::Distance(copy->transform().position(), itemObject.transform().position()),
              1e-4f);
    EXPECT_NEAR(itemObject.GetComponent<engine::UiImage>()->color.a, 0.3f, 1e-6f);
    EXPECT_EQ(heard[1].started, std::vector<GameObject*>{&itemObject});
    EXPECT_TRUE(heard[1].ended.empty());
    EXPECT_EQ(ui.harness.log().Count(engine::LogLevel::Info, "add tag"), 1);
    EXPECT_EQ(ui.harness.log().Count(engine::LogLevel::Info, "drag?"), 1);
    EXPECT_EQ(ui.harness.log().Count(engine::LogLevel::Info, "enabled"), enablings)
        << "the copy registers no long press of its own";

    ui.Release(0, at);
    Settle();

    ASSERT_EQ(heard[1].ended.size(), 1u);
    EXPECT_EQ(heard[1].ended.front().first, &itemObject);
    EXPECT_EQ(heard[1].ended.front().second, copy);
    EXPECT_EQ(item->_draggedGO.Get(), nullptr);
    EXPECT_FLOAT_EQ(itemObject.GetComponent<engine::UiImage>()->color.a, 1.0f);
    // The receivers took it during DragEnded; nothing is left floating over the menu.
    EXPECT_TRUE(Lifted().empty());
    for (std::size_t other : {0u, 2u}) {
        EXPECT_TRUE(heard[other].started.empty()) << other;
        EXPECT_TRUE(heard[other].ended.empty()) << other;
    }
}

TEST_F(StickerDragDropTest, TheCopyIsTheItemsLocalScaleTimesTheDragScale) {
    struct Case {
        float dragScale;
        float itemScale;
        float stripScale;
        float expected;
    };
    // The expected scale is dragScale * itemScale, as in 1.5 * 0.8 = 1.2. In the last case the
    // strip's 0.5 is left out; with it the result would be 0.55.
    const Case cases[] = {
        {1.1f, 1.0f, 1.0f, 1.1f},
        {1.5f, 0.8f, 1.0f, 1.2f},
        // The copy keeps the item's local values under the canvas, not its size on screen.
        {1.1f, 1.0f, 0.5f, 1.1f},
    };
    for (const Case& c : cases) {
        // The strip and the item are reused, so every case sets both scales again.
        strip->transform().SetLocalScale(Vector3::One() * c.stripScale);
        StickerDragDrop* item = items[0];
        item->DragScale = c.dragScale;
        item->transform().SetLocalScale(Vector3::One() * c.itemScale);

        ui.Press(0, ScreenCentre(item->gameObject()));
        ui.harness.Step(10);
        GameObject* copy = item->_draggedGO.Get();
        ASSERT_NE(copy, nullptr) << c.dragScale;
        EXPECT_LT(Vector3::Distance(copy->transform().localScale(), Vector3::One() * c.expected),
                  1e-5f)
            << c.dragScale << " " << c.itemScale << " " << c.stripScale;
        ui.Release(0, ScreenCentre(item->gameObject()));
        // Lets the release finish, so the next case's press starts with no copy left over.
        Settle();
    }
}

TEST_F(StickerDragDropTest, ReleaseRestoresFullOpacityWhateverTheItemHadBefore) {
    for (float alpha : {1.0f, 0.5f}) {
        auto* image = items[2]->GetComponent<engine::UiImage>();
        image->color = engine::Color{0.2f, 0.4f, 0.6f, alpha};
        const Vector2 at = ScreenCentre(items[2]->gameObject());

        ui.Press(0, at);
        ui.harness.Step(10);
        // The dimming multiplies the item's own alpha: 0.5 becomes 0.15 during the drag, then 1
        // and not 0.5 after it.
        EXPECT_NEAR(image->color.a, 0.3f * alpha, 1e-6f) << alpha;
        EXPECT_FLOAT_EQ(image->color.g, 0.4f) << alpha;
        ui.Release(0, at);
        Settle();

        EXPECT_EQ(image->color, (engine::Color{0.2f, 0.4f, 0.6f, 1.0f})) << alpha;
    }
}

// The press begins in one frame and the copy is made in a later one. A release in between still
// raises both events, so whoever handles DragEnded has to accept a null copy.
TEST_F(StickerDragDropTest, APressThatEndsBeforeTheCopyIsMadeHandsOverNothing) {
    GameObject& item = items[1]->gameObject();
    const Vector2 at = ScreenCentre(item);

    ui.Press(0, at);
    ui.harness.Step();  // the press begins here
    ui.Release(0, at);
    Settle();

    EXPECT_EQ(heard[1].started.size(), 1u);
    ASSERT_EQ(heard[1].ended.size(), 1u);
    EXPECT_EQ(heard[1].ended.front().first, &item);
    EXPECT_EQ(heard[1].ended.front().second, nullptr);
    EXPECT_TRUE(Lifted().empty());
}

TEST_F(StickerDragDropTest, APressNotOnTheItemRaisesNothing) {
    struct Case {
        std::string name;
        bool cover;           // something above the middle item
        bool coverIsSticker;  // a sticker gesture component, otherwise a touch shape
        Vector2 at;           // from the middle item's centre
    };
    const Case cases[] = {
        {"beside the items", false, false, {150, 0}},
        {"over a touch shape above the item", true, false, {0, 0}},
        {"over a sticker above the item", true, true, {0, 0}},
    };
    for (const Case& c : cases) {
        GameObject* cover = nullptr;
        if (c.cover && c.coverIsSticker) {
            cover = ui.AddImage("cover", strip, {120, 120});
            // Disabled, so the cover answers no gesture itself, yet it must still keep the press
            // from the item below.
            cover->AddComponent<app::StickerPinchScale>()->SetEnabled(false);
            // Enabling dropped it elsewhere.
            cover->GetComponent<engine::RectTransform>()->SetAnchoredPosition({});
        } else if (c.cover) {
            cover = GameObject::Create("cover", &strip->transform());
            cover->AddComponent<engine::RectTransform>();
            // A shape with no image, so the collider alone has to hold the press off.
            cover->AddComponent<engine::BoxCollider2D>()->size = {120, 120};
        }

        // The offset of 150 falls in the gap between the middle item's edge at 100 and the next
        // one's at 200. Thirty frames are more than a lift needs, so silence here is not a matter
        // of time.
        Hold(ScreenCentre(items[1]->gameObject()) + c.at, 30);
        Settle();

        // The lists are not cleared between cases, so an event from one case would fail the later
        // ones too.
        for (const Heard& h : heard) {
            EXPECT_TRUE(h.started.empty()) << c.name;
            EXPECT_TRUE(h.ended.empty()) << c.name;
        }
        EXPECT_TRUE(Lifted().empty()) << c.name;
        // Removed at once, so that the next case does not start with the old cover still in place.
        if (cover != nullptr)
            ui.harness.engine().DestroyImmediate(cover);
    }
}

TEST_F(StickerDragDropTest, ADisabledItemLiftsNothing) {
    auto& host = ui.harness.engine().GetService<engine::GestureService>().host();
    // One gesture is registered for each enabled item; disabling an item takes its gesture out at
    // once, with no frame in between.
    ASSERT_EQ(host.GestureCount(), 3u);

    items[1]->SetEnabled(false);
    EXPECT_EQ(host.GestureCount(), 2u);
    Hold(ScreenCentre(items[1]->gameObject()), 30);
    Settle();

    EXPECT_TRUE(heard[1].started.empty());
    EXPECT_TRUE(Lifted().empty());
}

}  // namespace
