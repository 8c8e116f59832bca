#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/activity/ActivityController.h"
#include "app/audio/AudioController.h"
#include "app/scenes/AppScenes.h"
#include "app/shell/AppConfig.h"
#include "app/shell/MainController.h"
#include "app/shell/MainModel.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/storage/DataPaths.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiQueries.h"
#include "platform/gallery/GalleryBridge.h"
#include "tests/app/scenes/RunUntilModule.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/render/RecordingBackend.h"

namespace activity_scene_test {

// Draws only into render targets (captures and undo copies), so that stepping the whole app
// frame by frame does not paint the screen in software each time.
class TargetsOnlyBackend final : public engine::RenderBackend {
  public:
    void Draw(const engine::DrawList& list, engine::RenderTexture* target) override {
        if (target) {
            recorder.Draw(list, target);
            recorder.draws.clear();
        }
    }
    engine::Status ReadPixels(engine::RenderTexture* source, const engine::Rect& rect,
                              engine::Texture& dest, int destX, int destY) override {
        return recorder.ReadPixels(source, rect, dest, destX, destY);
    }
    void Present() override {}
    void Release(std::uint64_t textureId) override { recorder.Release(textureId); }

  private:
    testing_support::RecordingBackend recorder;
};

using app::ActivityController;
using engine::GameObject;
using engine::Vector2;

// The app's own scenes, opened on the activity screen with a plain photo: what a family gets,
// driven by touches on the objects' screen positions.
class ActivitySceneWorld : public ::testing::Test {
  protected:
    ActivitySceneWorld() {
        h.engine().GetService<engine::DataPaths>().SetPersistentDataPath(data.Path());
        app::AppConfig config;
        config.galleryFolder = data.Path() / "gallery";
        config.mute = true;
        config.analytics = false;
        app::RegisterAppScenes(h.engine(), config);
        // Saved pictures go to the test's own folder, never the desktop's pictures.
        gallery().Configure(config.galleryFolder, data.Path() / "samples");
        h.engine().GetService<engine::RenderPipeline>().SetBackend(&backend);
    }
    ~ActivitySceneWorld() override {
        h.engine().GetService<engine::RenderPipeline>().SetBackend(nullptr);
    }

    platform::GalleryBridge& gallery() { return h.engine().GetService<platform::GalleryBridge>(); }

    // Loads the main scene and the activity module on a photo of that size, and passes the
    // preview to the activity selection screen.
    ActivityController& OpenSelection(Vector2 photo = {800, 600},
                                      Vector2 screenSize = {1080, 1920}) {
        auto& screen = h.engine().GetService<engine::Screen>();
        screen.width = static_cast<int>(screenSize.x);
        screen.height = static_cast<int>(screenSize.y);
        h.engine().scenes().LoadSceneNow("MainScene", engine::LoadSceneMode::Single);
        EXPECT_TRUE(RunUntilModule("Start"));
        auto texture =
            engine::Texture::Create(static_cast<int>(photo.x), static_cast<int>(photo.y)).Value();
        texture->Fill(engine::Color32{90, 140, 200, 255});
        texture->Apply();
        app::MainModel::Instance().SetActivePhoto(texture);
        app::MainController::Instance->LoadSceneForMode(app::AppMode::ACTIVITY);
        EXPECT_TRUE(RunUntilModule("Activity"));
        h.Step(2);
        c().GoToActivity();
        h.Step();
        return c();
    }
    // The selection screen, then decorate through its button.
    ActivityController& OpenDecorate(Vector2 screenSize = {1080, 1920}) {
        OpenSelection({800, 600}, screenSize);
        Tap("StickerButton");
        return c();
    }

    ActivityController& c() {
        return *dynamic_cast<ActivityController*>(app::MainController::Instance->ActiveModule());
    }
    app::EP_DrawPad* pad() { return c().drawPad.Get(); }

    bool RunUntilModule(const char* scene, double maxSeconds = 15.0) {
        return app_scenes_test::RunUntilModule(h, scene, maxSeconds);
    }

    GameObject* Active(const std::string& name) { return h.engine().FindActiveObject(name); }
    bool Shown(const std::string& name) { return Active(name) != nullptr; }
    engine::Input& input() { return h.engine().GetService<engine::Input>(); }
    Vector2 CentreOf(const std::string& name) {
        GameObject* object = Active(name);
        EXPECT_NE(object, nullptr) << name;
        auto rect = object ? engine::ScreenRect(*object) : std::nullopt;
        return rect ? rect->Center() : Vector2{};
    }
    void Press(Vector2 at) {
        input().PushTouch(0, engine::TouchPhase::Began, at);
        h.Step();
    }
    void MoveTo(Vector2 at) {
        input().PushTouch(0, engine::TouchPhase::Moved, at);
        h.Step();
    }
    void Release(Vector2 at) {
        input().PushTouch(0, engine::TouchPhase::Ended, at);
        h.Step();
    }
    void TapAt(Vector2 at) {
        Press(at);
        Release(at);
    }
    void Tap(const std::string& name) { TapAt(CentreOf(name)); }
    // One finger from a point, in ten steps.
    void Stroke(Vector2 from, Vector2 by) {
        Press(from);
        for (int i = 1; i <= 10; ++i)
            MoveTo(from + by * (static_cast<float>(i) / 10.0f));
        Release(from + by);
    }
    // Taps the arrow once per prompt of the running set: the last tap goes past its end.
    void AdvancePastPrompts() {
        const std::size_t n = c().CurrentPrompts().size();
        for (std::size_t i = 0; i < n; ++i)
            Tap("advanceChatButton");
    }

    // Clips alive now, by name; a clip stopped this frame goes at its end.
    bool IsPlaying(const std::string& clip) {
        for (const auto& child : app::AudioController::Instance().gameObject().children()) {
            if (child->name() == clip)
                return true;
        }
        return false;
    }
    // Objects of that name anywhere in the loaded scenes, active or not.
    std::vector<GameObject*> All(const std::string& name) {
        std::vector<GameObject*> found;
        h.engine().ForEachObject([&](GameObject& o) {
            if (o.name() == name)
                found.push_back(&o);
        });
        return found;
    }
    // Press, hold past the long press and release.
    void LongPress(const std::string& name, int frames = 40) {
        const Vector2 at = CentreOf(name);
        Press(at);
        h.Step(frames);
        Release(at);
    }
    // The centre of an object's rect on the screen, shown or not.
    static Vector2 CentreOf(const GameObject& object) {
        auto rect = engine::ScreenRect(object);
        return rect ? rect->Center() : Vector2{};
    }
    // One finger from a point to another, slowly enough to pan.
    void Drag(Vector2 from, Vector2 to, int steps = 20) {
        Press(from);
        for (int i = 1; i <= steps; ++i)
            MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Release(to);
    }
    // Past the taps' time limits, with deferred destroys done.
    void Settle() { h.Step(30); }

    testing_support::EngineHarness h;
    engine::test::TempFolder data;
    TargetsOnlyBackend backend;

  private:
};

}  // namespace activity_scene_test
