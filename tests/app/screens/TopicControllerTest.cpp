/*
 * Runs the topic screen inside a booted app and checks the photo it shows, the category each
 * button sets and where the top bar leads. TopicWorld registers a small Topic scene and a bare
 * Landing scene, makes a photo active in MainModel and loads Topic. Tests then tap buttons by name
 * and read the outcome from MainModel, the app's mode and the loaded module. MainModel is one
 * shared instance, so a test sets the values it depends on.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "app/screens/TopicController.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "tests/app/screens/EntryWorld.h"
#include "tests/app/screens/PhotoShape.h"

namespace app {
namespace {

using entry_test::EntryWorld;

// The photo, and one button per category that passes its number.
void BuildTopicTestScene(engine::Scene& scene) {
    engine::GameObject* root = entry_test::AddCanvas(scene, "TopicScreen");
    auto* topic = root->AddComponent<TopicController>();
    topic->userImage =
        entry_test::AddElement("userImage", *root, {800, 600})->AddComponent<engine::RawImage>();
    // Centres are 260 apart from -390 to 390, which leaves gaps of 40 between buttons 220 wide.
    // The first name has no number and the others end in _2 to _4. The category travels as an int
    // inside std::any and has to be taken out as exactly that type.
    for (int category = 1; category <= 4; ++category) {
        const std::string name =
            category == 1 ? "HandleSelectTopic" : "HandleSelectTopic_" + std::to_string(category);
        entry_test::AddButton(name, *root, {220, 220}, {-390.0f + 260.0f * (category - 1), -600})
            ->onClick.AddPersistentListener(topic, "HandleSelectTopic", std::any(category));
    }
}

class TopicWorld : public EntryWorld {
  public:
    explicit TopicWorld(int photoWidth = 40, int photoHeight = 30) {
        Register("Topic", BuildTopicTestScene);
        Register("Landing", [](engine::Scene& scene) { scene.CreateRoot("LandingScreen"); });
        Boot();
        photo = engine::Texture::Create(photoWidth, photoHeight).Value();
        // The photo has to be active before the scene loads, so that the controller finds it when
        // it starts.
        MainModel::Instance().SetActivePhoto(photo);
        engine().scenes().LoadSceneAsync("Topic");
        // Loading is asynchronous, so frames run until the controller exists, and one more lets it
        // settle before a test looks at it.
        StepUntil([this] { return Module<TopicController>() != nullptr; });
        harness.Step();
    }

    std::shared_ptr<engine::Texture> photo;
};

TEST(TopicControllerTest, ShowsTheActivePhotoAndTheHomeButton) {
    TopicWorld world;
    EXPECT_EQ(world.Module<TopicController>()->userImage->texture, world.photo);
    EXPECT_TRUE(world.IsShown("m_topBar"));
    EXPECT_TRUE(world.IsShown("m_menuButton"));
    EXPECT_TRUE(world.IsShown("m_homeButton"));
}

TEST(TopicControllerTest, ThePhotoFillsItsPlaceWithoutBeingSquashed) {
    struct Case {
        int width, height;
    };
    // The place is 800 x 600, which is 4:3. The first photo has that shape exactly, 160 x 90 is
    // wider, and the other three are narrower, so both directions of misfit are covered.
    for (const Case& c : {Case{40, 30}, Case{160, 90}, Case{30, 40}, Case{50, 50}, Case{9, 20}}) {
        TopicWorld world(c.width, c.height);
        const std::string label = std::to_string(c.width) + " x " + std::to_string(c.height);
        engine::RawImage& image = *world.Module<TopicController>()->userImage;
        // Stops the test here, since the fit means nothing if another texture is shown.
        ASSERT_EQ(image.texture, world.photo) << label;
        entry_test::ExpectPhotoFillsUnsquashed(image, *world.photo, label);
    }
}

TEST(TopicControllerTest, ATopicBecomesTheCategoryOfTheActivity) {
    struct Case {
        std::string button;
        ActivityCategory category;
    };
    const Case cases[] = {
        {"HandleSelectTopic", ActivityCategory::ACCESSORY},
        {"HandleSelectTopic_2", ActivityCategory::SPEECHBUBBLE},
        {"HandleSelectTopic_3", ActivityCategory::EMOJI},
        {"HandleSelectTopic_4", ActivityCategory::OTHER},
    };
    for (const Case& c : cases) {
        TopicWorld world;
        // Starts from a category other than the expected one, so a tap that changes nothing cannot
        // pass.
        MainModel::Instance().SetCurrentCategory(c.category == ActivityCategory::ACCESSORY
                                                     ? ActivityCategory::OTHER
                                                     : ActivityCategory::ACCESSORY);
        world.Tap(c.button);
        EXPECT_EQ(MainModel::Instance().CurrentCategory(), c.category) << c.button;
        EXPECT_EQ(world.Mode(), AppMode::ACTIVITY) << c.button;
        // The mode has changed right after the tap, but the new module arrives only some frames
        // later.
        world.WaitForModuleChange();
        EXPECT_TRUE(world.ActivityLoaded()) << c.button;
    }
}

TEST(TopicControllerTest, HomeOpensTheLandingScreenAndMenuDoesNothing) {
    TopicWorld world;
    world.Tap("m_menuButton");
    world.harness.Step(3);
    // Topic was loaded directly and not through a mode change, so the mode is still START. Finding
    // it unchanged, with the controller still there, shows that the menu button did nothing.
    EXPECT_EQ(world.Mode(), AppMode::START);
    EXPECT_NE(world.Module<TopicController>(), nullptr);

    world.Tap("m_homeButton");
    EXPECT_EQ(world.Mode(), AppMode::LANDING);
    world.WaitForModuleChange();
    EXPECT_TRUE(world.IsShown("LandingScreen"));
}

}  // namespace
}  // namespace app
