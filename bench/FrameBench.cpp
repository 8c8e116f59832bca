// One frame of the app's own screens on the reference phone (1080 x 1920), headless: the real
// scenes, reached by a short script played the way the headless runner plays it, with a
// 12 MP camera-like photo picked. BM_Frame is the whole frame, drawn by the software
// renderer as if something on screen had changed; BM_StillFrame the same frame when nothing
// did (the backend skips it); BM_EnginePart the engine's own share (update, layout, draw
// lists) with a backend that draws nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "app/scenes/AppScenes.h"
#include "app/shell/AppConfig.h"
#include "bench/PhotoLike.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "engine/storage/ImageCodec.h"
#include "platform/gallery/GalleryBridge.h"
#include "platform/headless/EngineScriptHost.h"
#include "platform/headless/LogHistory.h"
#include "platform/headless/Script.h"
#include "platform/headless/ScriptExecutor.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/sdl/SoftwareScreen.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::chrono::milliseconds kBackgroundWait{10000};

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

// A 12 MP photo-like JPEG in a fresh folder, which is also the run's data and gallery folder.
fs::path MakeFolder() {
    const fs::path folder = fs::temp_directory_path() / "photoplay-frame-bench";
    fs::remove_all(folder);
    fs::create_directories(folder);
    auto jpeg = engine::EncodeJpeg(bench::PhotoLike(4000, 3000), 90);
    if (!jpeg || !engine::Files::Write(folder / "photo.jpg", *jpeg))
        return {};
    return folder;
}

// The app on a software screen, as a headless run has it.
class HeadlessApp {
  public:
    bool Start(const fs::path& folder) {
        folder_ = folder;
        auto screen = platform::SoftwareScreen::Create({1080, 1920});
        auto text = platform::SdlTextRasterizer::Create();
        if (!screen || !text)
            return false;
        screen_ = std::move(*screen);
        text_ = std::move(*text);
        backend_ = std::make_unique<platform::SdlRenderBackend>(screen_->renderer());
        engine_ = std::make_unique<engine::Engine>();
        engine_->GetService<engine::DataPaths>().SetPersistentDataPath(folder / "data");
        auto& pipeline = engine_->GetService<engine::RenderPipeline>();
        pipeline.SetBackend(backend_.get());
        pipeline.SetTextRasterizer(text_.get());
        auto& size = engine_->GetService<engine::Screen>();
        size.width = 1080;
        size.height = 1920;
        engine_->GetService<platform::GalleryBridge>().Configure(
            folder,
            engine_->GetService<engine::DataPaths>().InstallationDataPath() / "sample-gallery");
        app::AppConfig config;
        config.galleryFolder = folder;
        config.mute = true;
        config.analytics = false;
        app::RegisterAppScenes(*engine_, config);
        return engine_->scenes().LoadSceneNow("Splash", engine::LoadSceneMode::Single);
    }

    // Plays the script to its end, one fixed frame at a time.
    bool Play(const std::string& text) {
        auto script = platform::ParseScript(text);
        if (!script)
            return false;
        platform::EngineScriptHost host(*engine_, history_, [this](const fs::path& file) {
            engine_->GetService<platform::GalleryBridge>().PickFile(folder_ / file);
            return engine::Status::Success();
        });
        platform::ScriptExecutor executor(std::move(*script), host, kFrame);
        for (;;) {
            const platform::ScriptState state = executor.AdvanceFrame();
            if (state != platform::ScriptState::Running)
                return state == platform::ScriptState::Finished;
            Step();
        }
    }

    void Step() {
        (void)engine_->mainThread().WaitUntilNothingExpected(kBackgroundWait);
        engine_->Step(kFrame);
    }

    // The next frame is drawn whole, as when something on screen moved.
    void Invalidate() { backend_->Invalidate(); }

    void UseBackend(engine::RenderBackend* backend) {
        engine_->GetService<engine::RenderPipeline>().SetBackend(backend ? backend
                                                                         : backend_.get());
    }

    ~HeadlessApp() {
        engine_.reset();
        fs::remove_all(folder_);
    }

  private:
    fs::path folder_;
    platform::LogHistory history_;
    std::unique_ptr<platform::SoftwareScreen> screen_;
    std::unique_ptr<platform::SdlTextRasterizer> text_;
    std::unique_ptr<platform::SdlRenderBackend> backend_;
    std::unique_ptr<engine::Engine> engine_;
};

// The app on the screen the script leads to, or null (the reason skips the benchmark).
std::unique_ptr<HeadlessApp> Reach(benchmark::State& state, const std::string& script) {
    engine::Log::SetStandardErrorEnabled(false);
    auto app = std::make_unique<HeadlessApp>();
    const fs::path folder = MakeFolder();
    if (folder.empty() || !app->Start(folder)) {
        state.SkipWithError("the app did not start");
        return nullptr;
    }
    if (!app->Play(script)) {
        state.SkipWithError("the script did not reach its screen");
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
    for (auto _ : state) {
        if (part == Part::Changed)
            app->Invalidate();
        app->Step();
    }
    app->UseBackend(nullptr);
    engine::Log::SetStandardErrorEnabled(true);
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
