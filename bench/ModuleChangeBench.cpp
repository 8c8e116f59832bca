// Module changes of the whole app, headless on a 1080 x 1920 software screen as the headless
// app runs (SDL's software renderer, text drawn): from the landing screen to the activity
// screen with a camera-sized photo, which is what a pick starts, and back. The "frames"
// counter is the frames stepped from the request until the new module has run its first frame
// and the change is over; the time is that of those frames, drawing included. Changes after
// the first find the screen's sprites still decoded; BM_ModuleChangeFirst times the first
// visit of the activity after start-up, once the sprites' background decode has finished (in
// this run it has by the time the landing screen is up).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/scenes/AppScenes.h"
#include "app/shell/AppConfig.h"
#include "app/shell/MainController.h"
#include "app/shell/MainModel.h"
#include "bench/PhotoLike.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/storage/DataPaths.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/sdl/SoftwareScreen.h"

namespace {

namespace fs = std::filesystem;
using app::AppMode;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMaxFrames = 600;
// What the gallery's reduced decode makes of a 12 MP camera photo.
constexpr int kPhotoWidth = 2500;
constexpr int kPhotoHeight = 1875;

// The app's scenes over a data folder of its own, opened on the landing screen with a photo
// in the model.
class AppWorld {
  public:
    AppWorld()
        : data_(fs::temp_directory_path() /
                ("photoplay-module-bench-" + std::to_string(::getpid()))) {
        engine::Log::SetStandardErrorEnabled(false);
        fs::create_directories(data_ / "gallery");
        screen_ = std::move(*platform::SoftwareScreen::Create({kWidth, kHeight}));
        backend_.emplace(screen_->renderer());
        if (auto text = platform::SdlTextRasterizer::Create())
            text_ = std::move(*text);
        engine_.emplace();
        engine_->GetService<engine::Screen>().width = kWidth;
        engine_->GetService<engine::Screen>().height = kHeight;
        auto& pipeline = engine_->GetService<engine::RenderPipeline>();
        pipeline.SetBackend(&*backend_);
        pipeline.SetTextRasterizer(text_.get());
        auto& paths = engine_->GetService<engine::DataPaths>();
        paths.SetInstallationDataPath(fs::path(PHOTOPLAY_SOURCE_DIR) / "assets");
        paths.SetPersistentDataPath(data_);
        app::AppConfig config;
        config.galleryFolder = data_ / "gallery";
        config.mute = true;
        config.analytics = false;
        app::RegisterAppScenes(*engine_, config);
        ready_ = OpenLanding();
    }
    ~AppWorld() {
        engine_.reset();
        std::error_code ignored;
        fs::remove_all(data_, ignored);
        engine::Log::SetStandardErrorEnabled(true);
    }
    AppWorld(const AppWorld&) = delete;
    AppWorld& operator=(const AppWorld&) = delete;

    bool ready() const { return ready_; }
    // Waits in real time until the background decode of the app's sprites has ended.
    void WaitForWarmPictures() {
        while (engine_->GetService<engine::Resources>().WarmingPictures())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Asks for the module of mode and steps until scene's module has started and the change
    // is over: the frames that took, or -1.
    int Change(AppMode mode, const char* scene) {
        app::MainController::Instance->LoadSceneForMode(mode);
        for (int frames = 1; frames <= kMaxFrames; ++frames) {
            engine_->Step(kFrame);
            if (ChangeDone(scene))
                return frames;
        }
        return -1;
    }

  private:
    bool ChangeDone(const char* scene) {
        const auto& main = app::MainController::Instance;
        return engine_->scenes().GetSceneByName(scene) && main && main->ActiveModule() &&
               !main->ModuleIsLoading();
    }
    bool OpenLanding() {
        engine_->scenes().LoadSceneNow("MainScene", engine::LoadSceneMode::Single);
        if (!WaitForFirstModule())
            return false;
        app::MainModel::Instance().SetActivePhoto(
            engine::Texture::FromImage(bench::PhotoLike(kPhotoWidth, kPhotoHeight)));
        return Change(AppMode::LANDING, "Landing") > 0;
    }
    // The analytics check answers from another thread, so this waits in real time too.
    bool WaitForFirstModule() {
        for (int frames = 0; frames < kMaxFrames; ++frames) {
            engine_->Step(kFrame);
            if (ChangeDone("Start"))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    fs::path data_;
    // Declared so that the engine goes first, then the backend, then the screen it draws on.
    std::unique_ptr<platform::SoftwareScreen> screen_;
    std::optional<platform::SdlRenderBackend> backend_;
    std::unique_ptr<platform::SdlTextRasterizer> text_;
    std::optional<engine::Engine> engine_;
    bool ready_ = false;
};

struct Route {
    AppMode to;
    const char* toScene;
    AppMode back;
    const char* backScene;
};

void BM_ModuleChange(benchmark::State& state, Route route) {
    AppWorld world;
    if (!world.ready()) {
        state.SkipWithError("the app did not reach the landing screen");
        return;
    }
    if (route.to == AppMode::LANDING)
        world.Change(route.back, route.backScene);  // start from the other screen
    double frames = 0;
    for (auto _ : state) {
        const int taken = world.Change(route.to, route.toScene);
        state.PauseTiming();
        const bool back = world.Change(route.back, route.backScene) > 0;
        state.ResumeTiming();
        if (taken < 0 || !back) {
            state.SkipWithError("a module change did not finish");
            break;
        }
        frames += taken;
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_ModuleChange, LandingToActivity,
                  Route{AppMode::ACTIVITY, "Activity", AppMode::LANDING, "Landing"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ModuleChange, ActivityToLanding,
                  Route{AppMode::LANDING, "Landing", AppMode::ACTIVITY, "Activity"})
    ->Unit(benchmark::kMillisecond);

void BM_ModuleChangeFirst(benchmark::State& state) {
    double frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<AppWorld>();
        world->WaitForWarmPictures();
        state.ResumeTiming();
        const int taken = world->ready() ? world->Change(AppMode::ACTIVITY, "Activity") : -1;
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
        if (taken < 0) {
            state.SkipWithError("the app did not reach the activity screen");
            break;
        }
        frames += taken;
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ModuleChangeFirst)
    ->Name("BM_ModuleChangeFirst/LandingToActivity")
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
