/*
 * Runs the whole app without a window for the benchmarks, on a software-rendered screen and with a
 * temporary folder as its gallery and data store. The constructor wires screen, text, engine and
 * scenes together. Open must then succeed before the other methods are used, since it checks
 * ready() while they use the engine unchecked. Scripts, mode changes and the wait for stillness
 * all advance the app through Step, so each frame first lets background work settle.
 */
#include "bench/HeadlessApp.h"

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <system_error>
#include <utility>

#include "app/scenes/AppScenes.h"
#include "app/shell/AppConfig.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/storage/DataPaths.h"
#include "platform/gallery/GalleryBridge.h"
#include "platform/headless/EngineScriptHost.h"
#include "platform/headless/Script.h"
#include "platform/headless/ScriptExecutor.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds kBackgroundWait{10000};
// Frames in a row that draw nothing new before a screen counts as still.
constexpr int kStillFrames = 30;

}  // namespace

// Process id and object address together keep the folders of instances alive at the same time
// apart.
HeadlessApp::HeadlessApp()
    : folder_(fs::temp_directory_path() /
              ("photoplay-bench-" + std::to_string(::getpid()) + "-" +
               std::to_string(reinterpret_cast<std::uintptr_t>(this)))) {
    engine::Log::SetStandardErrorEnabled(false);
    std::error_code ignored;
    // An earlier process may have had the same id and address, so leftovers go first.
    fs::remove_all(folder_, ignored);
    fs::create_directories(gallery(), ignored);
    auto screen = platform::SoftwareScreen::Create({kWidth, kHeight});
    auto text = platform::SdlTextRasterizer::Create();
    if (!screen || !text)
        return;
    screen_ = std::move(*screen);
    text_ = std::move(*text);
    backend_ = std::make_unique<platform::SdlRenderBackend>(screen_->renderer());
    engine_ = std::make_unique<engine::Engine>();
    engine_->GetService<engine::Screen>().width = kWidth;
    engine_->GetService<engine::Screen>().height = kHeight;
    auto& pipeline = engine_->GetService<engine::RenderPipeline>();
    // The pipeline gets plain pointers; this object keeps ownership, so both must outlive the
    // engine.
    pipeline.SetBackend(backend_.get());
    pipeline.SetTextRasterizer(text_.get());
    auto& paths = engine_->GetService<engine::DataPaths>();
    paths.SetInstallationDataPath(fs::path(PHOTOPLAY_SOURCE_DIR) / "assets");
    paths.SetPersistentDataPath(folder_ / "data");
    engine_->GetService<platform::GalleryBridge>().Configure(
        gallery(), paths.InstallationDataPath() / "sample-gallery");
    app::AppConfig config;
    config.galleryFolder = gallery();
    config.mute = true;
    config.analytics = false;
    app::RegisterAppScenes(*engine_, config);
}

HeadlessApp::~HeadlessApp() {
    // The engine goes first, while the backend, the text rasterizer and its data folder still
    // exist.
    engine_.reset();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
    engine::Log::SetStandardErrorEnabled(true);
}

bool HeadlessApp::Open(const char* scene) {
    return ready() && engine_->scenes().LoadSceneNow(scene, engine::LoadSceneMode::Single);
}

// The wait's result is dropped: once the limit has passed, the frame runs anyway.
void HeadlessApp::Step() {
    (void)engine_->mainThread().WaitUntilNothingExpected(kBackgroundWait);
    engine_->Step(kFrame);
}

bool HeadlessApp::ModuleStarted(const char* scene) {
    const auto& main = app::MainController::Instance;
    return engine_->scenes().GetSceneByName(scene) && main && main->ActiveModule() &&
           !main->ModuleIsLoading();
}

// Counts from 1, as a step precedes each check; -1 means kMostFrames were not enough.
int HeadlessApp::StepUntilModule(const char* scene) {
    for (int frames = 1; frames <= kMostFrames; ++frames) {
        Step();
        if (ModuleStarted(scene))
            return frames;
    }
    return -1;
}

// Needs a live MainController, so the main scene must already be running.
int HeadlessApp::ChangeTo(app::AppMode mode, const char* scene) {
    app::MainController::Instance->LoadSceneForMode(mode);
    return StepUntilModule(scene);
}

bool HeadlessApp::Play(const std::string& text) {
    auto script = platform::ParseScript(text);
    if (!script)
        return false;
    platform::EngineScriptHost host(*engine_, history_, [this](const fs::path& file) {
        engine_->GetService<platform::GalleryBridge>().PickFile(gallery() / file);
        return engine::Status::Success();
    });
    platform::ScriptExecutor executor(std::move(*script), host, kFrame);
    for (;;) {
        // Input comes before the frame that reacts to it; the finishing call adds no frame.
        const platform::ScriptState state = executor.AdvanceFrame();
        if (state != platform::ScriptState::Running)
            return state == platform::ScriptState::Finished;
        Step();
    }
}

bool HeadlessApp::StepUntilStill() {
    int still = 0;
    for (int frames = 0; frames < kMostFrames && still < kStillFrames; ++frames) {
        Step();
        // One presented frame restarts the count: if frame 10 is the last to present, the loop
        // ends after frame 40.
        still = backend_->presentedLastFrame() ? 0 : still + 1;
    }
    return still == kStillFrames;
}

// Null restores the app's own backend; a borrowed one must stay alive until then.
void HeadlessApp::UseBackend(engine::RenderBackend* backend) {
    engine_->GetService<engine::RenderPipeline>().SetBackend(backend ? backend : backend_.get());
}

}  // namespace bench
