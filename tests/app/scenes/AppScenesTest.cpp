/*
 * Loads the app's registered scenes into the engine harness and checks how they lead on from one
 * another, from the splash to the main scene and from module to module. The tests load a scene by
 * name, step the harness, usually until a named module is up, then invoke button handlers and look
 * at which objects are active. MainScene stays loaded while module scenes come and go beside it,
 * so leaving a module is checked by its scene being gone. Scenes can be loaded by name because the
 * fixture's constructor registers them before a test body runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/scenes/AppScenes.h"
#include "app/shell/AppConfig.h"
#include "app/shell/HUDController.h"
#include "app/shell/InactivityDetection.h"
#include "app/shell/MainController.h"
#include "app/shell/MainModel.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "platform/gallery/GalleryBridge.h"
#include "tests/app/scenes/RunUntilModule.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/EngineHarness.h"

namespace {

class AppScenesTest : public ::testing::Test {
  protected:
    AppScenesTest() {
        // Set before any scene is registered or loaded, so what the app keeps under the persistent
        // data path goes into this test's own temporary folder.
        h.engine().GetService<engine::DataPaths>().SetPersistentDataPath(data.Path());
        app::RegisterAppScenes(h.engine(), app::AppConfig{});
    }

    bool RunUntilModule(const char* scene, double maxSeconds = 15.0) {
        return app_scenes_test::RunUntilModule(h, scene, maxSeconds);
    }
    engine::GameObject* Active(const char* name) { return h.engine().FindActiveObject(name); }
    // Invokes the handler directly, with no touch or hit test, so it works even where another
    // graphic covers the button. The object must be active and carry a Button. A failed ASSERT
    // here leaves this helper only: the calling test runs on.
    void Click(const char* name) {
        engine::GameObject* object = Active(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<engine::Button>()->onClick.Invoke();
    }

    testing_support::EngineHarness h;
    engine::test::TempFolder data;

  private:
};

TEST_F(AppScenesTest, SplashLeadsThroughInitToTheMainSceneAndTheStartModule) {
    h.engine().scenes().LoadSceneNow("Splash", engine::LoadSceneMode::Single);
    // Stops 0.1 s short of the 4 s, so a splash that ends early fails the next check.
    // RunUntilModule then waits out the rest and the loading, within its 15 s default.
    h.RunFor(3.9);
    EXPECT_NE(h.engine().scenes().GetSceneByName("Splash"), nullptr)
        << "pause and fade take 4 s: the splash starts at once";
    ASSERT_TRUE(RunUntilModule("Start"));
    // The scenes passed through must be unloaded, not just hidden, while MainScene stays the
    // active one beside the Start module.
    EXPECT_EQ(h.engine().scenes().GetSceneByName("Splash"), nullptr);
    EXPECT_EQ(h.engine().scenes().GetSceneByName("Init"), nullptr);
    EXPECT_EQ(h.engine().scenes().activeScene()->name(), "MainScene");
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Info, "Enabling data collection."));

    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->transform().position(), engine::Vector3::Zero());
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);

    EXPECT_NE(Active("m_topBar"), nullptr);
    EXPECT_NE(Active("m_menuButton"), nullptr);
    // Active finds active objects only, so null means hidden or absent. The home button does show
    // later, in the Activity module.
    EXPECT_EQ(Active("m_homeButton"), nullptr);
    EXPECT_EQ(Active("m_bottomMenu"), nullptr);
    EXPECT_EQ(Active("m_aboutScreen"), nullptr) << "hidden when the controller starts";
}

TEST_F(AppScenesTest, AboutPanelOpensFromTheStartModuleAndClosesWithItsBackButton) {
    h.engine().scenes().LoadSceneNow("MainScene", engine::LoadSceneMode::Single);
    ASSERT_TRUE(RunUntilModule("Start"));
    // The second round proves that closing the panel leaves it able to open again.
    for (int round = 0; round < 2; ++round) {
        Click("aboutButton");
        ASSERT_NE(Active("m_aboutScreen"), nullptr);
        EXPECT_NE(Active("AndroidLinks"), nullptr);
        EXPECT_NE(Active("OnHyperlinkButtonEventHandler"), nullptr);
        Click("HideAboutScreen");
        EXPECT_EQ(Active("m_aboutScreen"), nullptr);
    }
}

// A tester's way in that a family must not see: it draws nothing and still takes a press.
TEST_F(AppScenesTest, TheHiddenTestButtonIsInvisibleAndStillShowsTheTestPanel) {
    h.engine().scenes().LoadSceneNow("MainScene", engine::LoadSceneMode::Single);
    ASSERT_TRUE(RunUntilModule("Start"));
    engine::GameObject* cheat = Active("m_cheatButton");
    ASSERT_NE(cheat, nullptr);
    int graphics = 0;
    float strongestAlpha = 0.0f;
    // The walk starts at the root canvas and hands over every graphic with its state, so the check
    // can multiply a graphic's own alpha by the alpha the walk reports: a colour alpha of 1 under
    // a state alpha of 0 counts as 0.
    engine::WalkCanvas(*cheat->GetComponentInParent<engine::Canvas>()->rootCanvas(),
                       [&](engine::Graphic& graphic, const engine::GraphicState& state) {
                           if (!graphic.transform().IsChildOf(&cheat->transform()))
                               return;
                           // Counted before the drawn test, so a graphic that is not drawn still
                           // counts as one that can take the press.
                           ++graphics;
                           if (state.drawn)
                               strongestAlpha =
                                   std::max(strongestAlpha, graphic.color.a * state.alpha);
                       });
    // Without this count the alpha check would pass on a button with no graphic at all, since
    // strongestAlpha starts at 0.
    EXPECT_GT(graphics, 0) << "a graphic takes the press";
    EXPECT_EQ(strongestAlpha, 0.0f);
    Click("m_cheatButton");
    EXPECT_NE(Active("m_testInfo"), nullptr);
}

TEST_F(AppScenesTest, PlacedAndFirstUseServicesBothLiveInTheMainScene) {
    h.engine().scenes().LoadSceneNow("MainScene", engine::LoadSceneMode::Single);
    h.Step();
    app::MainModel& model = app::MainModel::Instance();
    // MainModel sits on the scene's Services object, while InactivityDetection has an object of
    // its own named after the type. That object has to belong to MainScene: in a module's scene it
    // would go when the module is unloaded.
    EXPECT_EQ(model.gameObject().name(), "Services");
    app::InactivityDetection& idle = app::InactivityDetection::Instance();
    EXPECT_EQ(idle.gameObject().name(), "InactivityDetection (Singleton)");
    EXPECT_EQ(idle.gameObject().scene()->name(), "MainScene");
}

TEST_F(AppScenesTest, ModulesMoveOnAndTheActivityHomeButtonReturnsToLanding) {
    h.engine().scenes().LoadSceneNow("MainScene", engine::LoadSceneMode::Single);
    ASSERT_TRUE(RunUntilModule("Start"));
    const auto photo = data / "photo.jpg";
    ASSERT_TRUE(
        engine::Files::Write(photo, engine::Texture::Create(8, 6).Value()->EncodeToPNG().Value())
            .Ok());
    // The list holds a path followed by a comma. It is stored before Landing opens, so that
    // Landing has a recent photo to offer as recentThumb.
    h.engine().GetService<engine::Preferences>().store().SetString("SavedImages",
                                                                   photo.string() + ",");
    Click("HandleStart");
    Click("skipButton");
    ASSERT_TRUE(RunUntilModule("Landing"));
    EXPECT_EQ(h.engine().scenes().GetSceneByName("Start"), nullptr);
    // The thumbnail decodes on the gallery worker and shows on the frame after.
    h.engine().GetService<platform::GalleryBridge>().WaitUntilIdle();
    h.Step();
    Click("recentThumb");
    ASSERT_TRUE(RunUntilModule("Activity"));
    ASSERT_NE(Active("m_homeButton"), nullptr);
    // Nothing has been decorated at this point, so home leads to Landing without a save question
    // to answer.
    Click("m_homeButton");
    ASSERT_TRUE(RunUntilModule("Landing"));
    EXPECT_EQ(h.engine().scenes().GetSceneByName("Activity"), nullptr);
}

// Opening Landing by itself does not end in Landing: the main scene comes up with its usual first
// module, Start, and the scene that was opened is unloaded.
TEST_F(AppScenesTest, ModuleSceneOpenedAloneBringsUpTheMainScene) {
    h.engine().scenes().LoadSceneNow("Landing", engine::LoadSceneMode::Single);
    ASSERT_TRUE(RunUntilModule("Start"));
    EXPECT_EQ(h.engine().scenes().GetSceneByName("Landing"), nullptr);
}

}  // namespace
