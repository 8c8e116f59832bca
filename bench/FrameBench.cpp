// One frame of the app's own screens on the reference phone (1080 x 1920), headless: the real
// scenes, reached by a short script played the way the headless runner plays it, with a
// 12 MP camera-like photo picked, and measured once the screen stands still, so that every
// frame of a row draws the same screen. BM_Frame is the whole frame, drawn by the software
// renderer as if something on screen had changed; BM_StillFrame the same frame when nothing
// did (the backend skips it); BM_EnginePart the engine's own share (update, layout, draw
// lists) with a backend that draws nothing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "bench/HeadlessApp.h"
#include "bench/PhotoLike.h"
#include "engine/render/RenderBackend.h"
#include "engine/storage/Files.h"
#include "engine/storage/ImageCodec.h"

namespace {

const char* const kToLanding = "wait 8\ntap HandleStart\nwait 2\ntap skipButton\nwait 3\n";
const char* const kToPreview = "pick photo.jpg\nwait 2\n";
const char* const kToTalk = "tap GoToActivity\nwait 1\ntap TalkButton\nwait 1\n";
const char* const kToDecorate = "tap StickerButton\nwait 0.3\ntap ConfirmChangeActivity\nwait 1\n";

// Draws nothing: what is left of a frame is the engine's part.
class DiscardingBackend final : public engine::RenderBackend {
  public:
    void Draw(const engine::DrawList& list, engine::RenderTexture*) override {
        benchmark::DoNotOptimize(list.quads.data());
    }
    engine::Status ReadPixels(engine::RenderTexture*, const engine::Rect&, engine::Texture&, int,
                              int) override {
        return engine::Status::Success();
    }
    void Present() override {}
    void Release(std::uint64_t) override {}
};

// The app on the screen the script leads to, once that screen is still, with a 12 MP
// photo-like JPEG in its gallery; or null (the reason skips the benchmark).
std::unique_ptr<bench::HeadlessApp> Reach(benchmark::State& state, const std::string& script) {
    auto app = std::make_unique<bench::HeadlessApp>();
    auto jpeg = engine::EncodeJpeg(bench::PhotoLike(4000, 3000), 90);
    if (!jpeg || !engine::Files::Write(app->gallery() / "photo.jpg", *jpeg) ||
        !app->Open("Splash")) {
        state.SkipWithError("the app did not start");
        return nullptr;
    }
    if (!app->Play(script)) {
        state.SkipWithError("the script did not reach its screen");
        return nullptr;
    }
    if (!app->StepUntilStill()) {
        state.SkipWithError("the screen never stood still");
        return nullptr;
    }
    return app;
}

// Screens by index: 0 landing, 1 preview, 2 talk, 3 decorate.
constexpr const char* kScreens[] = {"landing", "preview", "talk", "decorate"};

std::string ScriptFor(int screen) {
    std::string script = kToLanding;
    for (const char* step : {kToPreview, kToTalk, kToDecorate}) {
        if (screen-- <= 0)
            break;
        script += step;
    }
    return script;
}

// What a row measures of a frame on its screen.
enum class Part {
    Changed,  // the whole frame, drawn as when something on screen moved
    Still,    // the frame when nothing changed
    Engine,   // update, layout and draw lists only
};

void RunFrames(benchmark::State& state, int screen, Part part) {
    const auto app = Reach(state, ScriptFor(screen));
    if (!app)
        return;
    DiscardingBackend discard;
    if (part == Part::Engine)
        app->UseBackend(&discard);
    const std::uint64_t newLooks = app->backend().newLookingFrames();
    for (auto _ : state) {
        if (part == Part::Changed)
            app->Invalidate();
        app->Step();
    }
    app->UseBackend(nullptr);
    // Each frame measured draws the same still screen, unless something on it moved.
    if (app->backend().newLookingFrames() != newLooks)
        state.SkipWithError("the screen changed while it was measured");
}

// BM_Frame/<screen>, BM_StillFrame/<screen>, BM_EnginePart/<screen>.
const bool kRegistered = [] {
    const std::pair<const char*, Part> rows[] = {{"BM_Frame/", Part::Changed},
                                                 {"BM_StillFrame/", Part::Still},
                                                 {"BM_EnginePart/", Part::Engine}};
    for (const auto& [prefix, part] : rows) {
        for (int screen = 0; screen < 4; ++screen) {
            const std::string name = std::string(prefix) + kScreens[screen];
            benchmark::RegisterBenchmark(name.c_str(), RunFrames, screen, part)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
