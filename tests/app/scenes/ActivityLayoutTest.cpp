#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/app/scenes/ActivitySceneWorld.h"

namespace {

using activity_scene_test::ActivitySceneWorld;
using engine::GameObject;
using engine::Vector2;

class ActivityLayout : public ActivitySceneWorld {
  protected:
    engine::Rect RectOf(const std::string& name) {
        GameObject* object = Active(name);
        EXPECT_NE(object, nullptr) << name;
        auto rect = object ? engine::ScreenRect(*object) : std::nullopt;
        return rect.value_or(engine::Rect{});
    }
    static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 &&
               inner.Max().x <= outer.Max().x + 1 && inner.Max().y <= outer.Max().y + 1;
    }
    static bool Apart(const engine::Rect& a, const engine::Rect& b) {
        const engine::Rect both = a.Intersection(b);
        return both.width <= 1 || both.height <= 1;
    }
};

// The end of a set is a line of its own in the prompt area, clear of the prompt, the dots and
// the handle (the screens' layout check sees that its words fit); a swipe back takes it away
// and brings the arrow back.
TEST_F(ActivityLayout, TheLastPromptShowsTheEndOfTheSetUntilTheFamilyGoesBack) {
    for (Vector2 screen : {Vector2{1080, 1920}, Vector2{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + " wide");
        OpenSelection({800, 600}, screen);
        Tap("TalkButton");
        ASSERT_FALSE(Shown("promptSetDone"));
        while (Shown("advanceChatButton") && c().CurrentPromptIndex() < 10)
            Tap("advanceChatButton");
        ASSERT_EQ(c().CurrentPromptIndex(), static_cast<int>(c().CurrentPrompts().size()) - 1);
        ASSERT_TRUE(Shown("promptSetDone"));
        const engine::Rect line = RectOf("promptSetDone");
        EXPECT_TRUE(Inside(line, RectOf("bottomPromptArea")));
        for (const char* other : {"progressDotsContainer", "CloseChat", "bottomPromptText"})
            EXPECT_TRUE(Apart(line, RectOf(other))) << other << " at " << RectOf(other).y;

        const Vector2 at = CentreOf("bottomPromptText");
        Drag(at, at + Vector2{300, 0}, 10);
        EXPECT_TRUE(Shown("advanceChatButton"));
        EXPECT_FALSE(Shown("promptSetDone"));
        Settle();
    }
}

// Each button of the preview and the activity menu has its word under it, large, inside the
// screen and clear of the other buttons and words (that the words fit their boxes is the
// layout check's); the prompt area's handle is a full target.
TEST_F(ActivityLayout, ButtonsCarryTheirWordsAndTheHandleIsAFingerWide) {
    struct Shape {
        Vector2 screen;
        float pixelsPerUnit;  // of the reference the screen's shape takes
    };
    for (const Shape& shape : {Shape{{1080, 1920}, 1.0f}, Shape{{1920, 1080}, 1.0f},
                               Shape{{720, 1280}, 720.0f / 1080.0f}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(shape.screen.x)) + " wide");
        auto& screen = h.engine().GetService<engine::Screen>();
        screen.width = static_cast<int>(shape.screen.x);
        screen.height = static_cast<int>(shape.screen.y);
        h.engine().scenes().LoadSceneNow("MainScene", engine::LoadSceneMode::Single);
        ASSERT_TRUE(RunUntilModule("Start"));
        app::MainModel::Instance().SetActivePhoto(*engine::Texture::Create(800, 600));
        app::MainController::Instance->LoadSceneForMode(app::AppMode::ACTIVITY);
        ASSERT_TRUE(RunUntilModule("Activity"));
        h.Step(2);
        const engine::Rect bounds{0, 0, shape.screen.x, shape.screen.y};
        auto expectWords = [&](const std::vector<std::pair<const char*, const char*>>& buttons) {
            std::vector<engine::Rect> taken;
            for (const auto& [name, word] : buttons) {
                GameObject* button = Active(name);
                ASSERT_NE(button, nullptr) << name;
                auto* label = button->transform().Find("Label");
                ASSERT_NE(label, nullptr) << name;
                auto* text = label->gameObject().GetComponentInChildren<engine::Text>();
                ASSERT_NE(text, nullptr) << name;
                EXPECT_EQ(text->text, word);
                EXPECT_GE(text->fontSize, 44) << name;
                for (const engine::Rect& r :
                     {RectOf(name), *engine::ScreenRect(label->gameObject())}) {
                    EXPECT_TRUE(Inside(r, bounds)) << name;
                    for (const engine::Rect& other : taken)
                        EXPECT_TRUE(Apart(r, other)) << name;
                }
                taken.push_back(RectOf(name));
                taken.push_back(*engine::ScreenRect(label->gameObject()));
            }
        };
        expectWords({{"GoToLanding", "Back"}, {"RotateImage", "Turn"}, {"GoToActivity", "Next"}});
        c().GoToActivity();
        h.Step();
        expectWords(
            {{"TalkButton", "Talk"}, {"StickerButton", "Decorate"}, {"PlayButton", "Play"}});
        Tap("TalkButton");
        const engine::Rect handle = RectOf("CloseChat");
        EXPECT_GE(std::min(handle.width, handle.height) / shape.pixelsPerUnit, 126.0f - 0.5f);
        Settle();
    }
}

// Wide screens: the title and the photo on one side, below the bar, the menu and the prompt
// area on the other; the photo is as large as its side lets it be. A window turned from tall
// to wide takes the new arrangement at once, the prompt area left open or closed as it was,
// and it still closes and opens.
TEST_F(ActivityLayout, WideScreensPutThePhotoBesideTheControls) {
    struct Case {
        Vector2 screen;
        bool turned;       // opened tall, then turned
        bool closedFirst;  // the prompt area closed before the turn
    };
    for (const Case& k : {Case{{1920, 1080}, false, false}, Case{{2048, 1536}, false, false},
                          Case{{1920, 1080}, true, false}, Case{{1920, 1080}, true, true}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(k.screen.x)) + (k.turned ? " turned" : "") +
                     (k.closedFirst ? " closed" : ""));
        OpenSelection({800, 600}, k.turned ? Vector2{1080, 1920} : k.screen);
        Tap("TalkButton");
        if (k.closedFirst)
            Tap("CloseChat");
        if (k.turned) {
            auto& screen = h.engine().GetService<engine::Screen>();
            screen.width = static_cast<int>(k.screen.x);
            screen.height = static_cast<int>(k.screen.y);
            h.Step(2);
        }
        const engine::Rect photo = RectOf("userImage");
        const engine::Rect bar = RectOf("m_topBar");
        const engine::Rect menu = RectOf("TalkButton");
        const engine::Rect area = RectOf("bottomPromptArea");
        EXPECT_TRUE(Inside(photo, {0, 0, k.screen.x, k.screen.y}));
        for (const engine::Rect& other : {bar, menu, area, RectOf("titleBacking")})
            EXPECT_TRUE(Apart(photo, other));
        EXPECT_TRUE(Apart(RectOf("titleBacking"), bar));
        EXPECT_LT(photo.Max().x, std::min(menu.x, area.x)) << "the photo's side is the left";
        EXPECT_NEAR(photo.width / photo.height, 800.0f / 600.0f, 0.01f);
        EXPECT_GT(photo.width, 0.4f * k.screen.x) << "the photo uses its side";
        GameObject& prompt = *Active("bottomPromptArea");
        if (k.closedFirst) {
            EXPECT_EQ(prompt.transform().position(), c().BottomEdge());
            EXPECT_GT(area.y + area.height, 0.0f) << "its handle strip stays on screen";
            Tap("CloseChat");
        }
        const engine::Vector3 open = prompt.transform().position();
        EXPECT_EQ(open, c().InitPromptAreaPos());
        EXPECT_TRUE(Shown("progressDotsContainer"));
        Tap("CloseChat");
        EXPECT_EQ(prompt.transform().position(), c().BottomEdge());
        EXPECT_FALSE(Shown("progressDotsContainer"));
        Tap("CloseChat");
        EXPECT_EQ(prompt.transform().position(), open);
        EXPECT_TRUE(Shown("progressDotsContainer"));
        Settle();
    }
}

// Beside the controls a tapped sticker lands on the photo, not by the screen's middle.
TEST_F(ActivityLayout, OnWideScreensAPlacedStickerLandsOnThePhoto) {
    OpenDecorate({1920, 1080});
    Tap("ShowStickersMenu");
    Tap("DoStickerMode");
    Tap("crown");
    Settle();
    GameObject* placed = nullptr;
    for (const auto& child : c().stickerLayer->children()) {
        if (child->name() == "imageSticker")
            placed = child.get();
    }
    ASSERT_NE(placed, nullptr);
    const engine::Rect photo = RectOf("userImage");
    const Vector2 at = CentreOf(*placed);
    EXPECT_TRUE(photo.Contains(at)) << at.x << ", " << at.y;
}

}  // namespace
