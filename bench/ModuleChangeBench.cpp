// Module changes of the whole app, headless on a 1080 x 1920 software screen as the headless
// app runs (SDL's software renderer, text drawn): from the landing screen to the activity
// screen with a camera-sized photo, which is what a pick starts, and back. The "frames"
// counter is the frames stepped from the request until the new module has run its first frame
// and the change is over; the time is that of those frames, drawing included. Changes after
// the first find the screen's sprites still decoded; BM_ModuleChangeFirst times the first
// visit of the activity after start-up, once the sprites' background decode has finished (in
// this run it has by the time the landing screen is up).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "app/shell/MainController.h"
#include "app/shell/MainModel.h"
#include "bench/HeadlessApp.h"
#include "bench/PhotoLike.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"

namespace {

using app::AppMode;

// What the gallery's reduced decode makes of a 12 MP camera photo.
constexpr int kPhotoWidth = 2500;
constexpr int kPhotoHeight = 1875;

// The app opened on the landing screen with a photo in the model.
class AppWorld {
  public:
    AppWorld() { ready_ = OpenLanding(); }

    bool ready() const { return ready_; }
    // Waits in real time until the background decode of the app's sprites has ended.
    void WaitForWarmPictures() {
        while (app_.engine().GetService<engine::Resources>().WarmingPictures())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The frames from the request until scene's module has started and the change is over,
    // or -1.
    int Change(AppMode mode, const char* scene) { return app_.ChangeTo(mode, scene); }

  private:
    bool OpenLanding() {
        if (!app_.Open("MainScene") || app_.StepUntilModule("Start") < 0)
            return false;
        app::MainModel::Instance().SetActivePhoto(
            engine::Texture::FromImage(bench::PhotoLike(kPhotoWidth, kPhotoHeight)));
        return Change(AppMode::LANDING, "Landing") > 0;
    }

    bench::HeadlessApp app_;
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
