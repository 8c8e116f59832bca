/*
 * Carries one run of the app from start-up to exit status. Begin brings up the log file, engine,
 * screen, devices and script in that order, RunFrame is repeated until it yields a status, and
 * Finish flushes the app's state and settles the exit code. Each frame pumps window events,
 * advances the script, picks a time step and steps the engine. Screenshot paths from the script or
 * the command line collect in pendingScreenshots_ until the backend's before-present hook writes
 * them. Begin must succeed before RunFrame, which relies on the engine and backend it creates.
 */
#include "platform/runtime/AppHost.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "engine/storage/ImageCodec.h"
#include "engine/ui/EventSystem.h"
#include "platform/sdl/SdlMixer.h"

namespace platform {
namespace {

constexpr PixelSize kHeadlessScreen{1080, 1920};
constexpr float kLongestFrame = 0.1f;  // a stall (a dragged window) is not a jump in game time
constexpr std::chrono::milliseconds kLongestBackgroundWait{10000};

engine::Status WritePng(SdlRenderBackend& backend, const std::filesystem::path& path) {
    auto image = backend.ReadScreen();
    if (!image)
        return engine::Error{image.ErrorMessage()};
    auto png = engine::EncodePng(*image);
    if (!png)
        return engine::Error{png.ErrorMessage()};
    // A bare file name such as shot.png has an empty parent path, so there is no folder to create.
    if (path.has_parent_path()) {
        // The throwing overload would escape the frame that presents the screenshot.
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        if (error)
            return engine::Error{"cannot create " + path.parent_path().string() + ": " +
                                 error.message()};
    }
    return engine::Files::Write(path, *png);
}

}  // namespace

AppHost::AppHost(RuntimeOptions options, AppCallbacks callbacks)
    : options_(std::move(options)), callbacks_(std::move(callbacks)) {}

AppHost::~AppHost() = default;

int AppHost::Run() {
    if (!Begin())
        return 1;
    paced_ = true;
    std::optional<int> status;
    while (!status)
        status = RunFrame();
    return Finish(*status);
}

bool AppHost::Begin() {
    if (engine::Status started = Start(); !started) {
        engine::Log::Error(started.ErrorMessage());
        return false;
    }
    if (callbacks_.setUpScenes) {
        if (engine::Status built = callbacks_.setUpScenes(*engine_, options_); !built) {
            engine::Log::Error("runtime: setting up the scenes failed: " + built.ErrorMessage());
            return false;
        }
    }
    // Scripted and headless runs step a fixed frame so that they repeat exactly.
    fixedStep_ = options_.headless || script_.has_value();
    // Needs Start to have settled script_ already: a headless run gets the default limit only when
    // it has no script.
    frameLimit_ = FrameLimit();
    // Read last, so that the time spent building the scenes does not count towards the first
    // measured frame.
    lastFrame_ = SDL_GetPerformanceCounter();
    return true;
}

int AppHost::Finish(int status) {
    KeepState();
    // WriteScreenshots runs inside the present hook and can only record a failure; here it turns
    // even a status of 0 into 1.
    return screenshotFailed_ ? 1 : status;
}

void AppHost::KeepState() {
    if (callbacks_.onQuit)
        callbacks_.onQuit();
}

engine::Status AppHost::Start() {
    if (options_.log) {
        auto file = LogFile::Open(*options_.log);
        if (!file)
            return engine::Error{file.ErrorMessage()};
        logFile_ = std::move(*file);
    }
    engine_ = std::make_unique<engine::Engine>();
    // Must come before StartScreen, which reads the installed data path to find the window icon.
    // StartScreen in turn must come before StartDevices, which hands its backend and rasterizer to
    // the pipeline.
    FillDataPaths();
    if (engine::Status screen = StartScreen(); !screen)
        return screen;
    StartDevices();
    return StartScript();
}

// An empty PHOTOPLAY_ASSETS counts as unset and leaves the installed data path alone.
void AppHost::FillDataPaths() {
    auto& paths = engine_->GetService<engine::DataPaths>();
    if (options_.dataDir)
        paths.SetPersistentDataPath(*options_.dataDir);
    // The data beside the program (<prefix>/share/photoplay, or the build tree's link to the
    // source assets), unless PHOTOPLAY_ASSETS names another folder.
    if (const char* assets = std::getenv("PHOTOPLAY_ASSETS"); assets && *assets)
        paths.SetInstallationDataPath(assets);
}

engine::Status AppHost::StartScreen() {
    SDL_Renderer* renderer = nullptr;
    if (options_.headless) {
        auto screen = SoftwareScreen::Create(options_.window.value_or(kHeadlessScreen));
        if (!screen)
            return engine::Error{screen.ErrorMessage()};
        software_ = std::move(*screen);
        renderer = software_->renderer();
    } else {
        WindowOptions windowOptions;
        windowOptions.size = options_.window;
        if (!callbacks_.windowIcon.empty())
            windowOptions.icon = engine_->GetService<engine::DataPaths>().InstallationDataPath() /
                                 callbacks_.windowIcon;
        auto window = SdlWindow::Create(windowOptions);
        if (!window)
            return engine::Error{window.ErrorMessage()};
        window_ = std::move(*window);
        renderer = window_->renderer();
    }
    // The renderer comes from window_ or software_, both declared before backend_ and therefore
    // destroyed after it.
    backend_ = std::make_unique<SdlRenderBackend>(renderer);
    backend_->SetBeforePresent([this] { WriteScreenshots(); });
    auto text = SdlTextRasterizer::Create();
    if (text)
        text_ = std::move(*text);
    else
        engine::Log::Warning(text.ErrorMessage() + "; text will not be drawn");
    return engine::Status::Success();
}

void AppHost::StartDevices() {
    auto& pipeline = engine_->GetService<engine::RenderPipeline>();
    pipeline.SetBackend(backend_.get());
    // text_ is null when StartScreen could not create a rasterizer, which it only warns about.
    pipeline.SetTextRasterizer(text_.get());
    engine_->GetService<engine::Input>();
    engine_->GetService<engine::EventSystem>();
    // pump_ does not exist yet, so this call sets only the engine's screen size; the pump gets its
    // sizes at the end of this method.
    UpdateScreenSize();
    if (!options_.headless && !options_.mute) {
        auto mixer = SdlMixer::Open();
        if (mixer)
            engine_->GetService<engine::AudioSystem>().SetMixer(std::move(*mixer));
        else
            engine::Log::Warning(mixer.ErrorMessage() + "; playing without sound");
    }
    // A headless run has no window and so no pump: it ends through its frame limit or its script.
    if (window_) {
        engine::Input& input = engine_->GetService<engine::Input>();
        // The sink keeps a reference to the engine's Input. pump_ is declared after engine_, so
        // the sink is destroyed first.
        RawInputSink sink{[&input](int finger, engine::TouchPhase phase, engine::Vector2 at) {
                              input.PushTouch(finger, phase, at);
                          },
                          [&input](engine::Vector2 at) { input.PushMousePosition(at); }};
        SdlEventPump::Callbacks callbacks;
        callbacks.fileDropped = [this](const std::filesystem::path& path) {
            engine::Log::Info("runtime: file dropped: " + path.string());
            if (callbacks_.fileDropped)
                callbacks_.fileDropped(path);
        };
        callbacks.resized = [this] { UpdateScreenSize(); };
        callbacks.exposed = [this] { backend_->Invalidate(); };
        pump_.emplace(std::move(sink), std::move(callbacks));
        pump_->SetSizes(window_->PointSize(), window_->DrawableSize());
    }
}

engine::Status AppHost::StartScript() {
    if (!options_.script)
        return engine::Status::Success();
    auto text = engine::Files::ReadText(*options_.script);
    if (!text)
        return engine::Error{text.ErrorMessage()};
    auto script = ParseScript(*text);
    if (!script)
        return engine::Error{script.ErrorMessage()};
    // The executor keeps a reference to this host, so the host is created first and, being
    // declared before script_, is destroyed after it.
    scriptHost_ = std::make_unique<EngineScriptHost>(*engine_, history_, callbacks_.pick);
    script_.emplace(std::move(*script), *scriptHost_, kFixedFrame);
    return engine::Status::Success();
}

void AppHost::UpdateScreenSize() {
    // StartScreen sets exactly one of window_ and software_, so without a window the software
    // screen is there.
    const PixelSize size = window_ ? window_->DrawableSize() : software_->size();
    auto& screen = engine_->GetService<engine::Screen>();
    screen.width = size.width;
    screen.height = size.height;
    if (pump_)
        pump_->SetSizes(window_->PointSize(), size);
}

// An explicit --frames wins even over a script, which is then cut off at that count. Without it, a
// plain headless run gets 60 frames, while a scripted or windowed run has no limit.
std::optional<int> AppHost::FrameLimit() const {
    if (options_.frames)
        return options_.frames;
    if (options_.headless && !script_)
        return kDefaultHeadlessFrames;
    return std::nullopt;
}

std::optional<int> AppHost::RunFrame() {
    // Tested before any work is done: with --frames 3, frame_ is 0, 1 and 2 for the frames that
    // run, and the fourth call ends the run.
    if (frameLimit_ && frame_ >= *frameLimit_)
        return EndRun();
    if (pump_ && !pump_->Pump())
        return 0;
    // The script goes before StepFrame, so the touches it sends are waiting when the engine
    // handles this frame.
    if (script_) {
        const ScriptState state = script_->AdvanceFrame();
        if (state == ScriptState::Failed) {
            std::fprintf(stderr, "%s\n", script_->failure().c_str());
            return 1;
        }
        if (state == ScriptState::Finished)
            return EndRun();
        // Moved over before StepFrame, so these screenshots show the frame in which the script
        // asked for them.
        for (auto& path : scriptHost_->TakeScreenshotRequests())
            pendingScreenshots_.push_back(std::move(path));
    }
    // The last frame is known in advance only with a limit: for --frames 3 it is the one where
    // frame_ is 2. Setting captured_ keeps EndRun from drawing another frame for the same file.
    if (options_.screenshot && frameLimit_ && frame_ + 1 == *frameLimit_) {
        pendingScreenshots_.push_back(*options_.screenshot);
        captured_ = true;
    }
    StepFrame(NextFrameTime());
    ++frame_;
    return std::nullopt;
}

// Without a fixed step the measured time is clamped to between 0 and 0.1 s, so a stall of 2 s
// advances the game by 0.1 s. With one, the measured time is dropped and each frame counts as 1/60
// s.
float AppHost::NextFrameTime() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const float measured =
        static_cast<float>(now - lastFrame_) / static_cast<float>(SDL_GetPerformanceFrequency());
    lastFrame_ = now;
    if (!fixedStep_)
        return std::clamp(measured, 0.0f, kLongestFrame);
    // Background work reports on a known frame, so scripted runs repeat exactly.
    if (!engine_->mainThread().WaitUntilNothingExpected(kLongestBackgroundWait))
        engine::Log::Warning("background work is late; the run goes on without it");
    return kFixedFrame;
}

int AppHost::EndRun() {
    if (options_.screenshot && !captured_) {
        // A script ended the run: show its last state once more to capture it.
        pendingScreenshots_.push_back(*options_.screenshot);
        captured_ = true;
        // Steps the engine directly, so the script does not advance and frame_ does not count this
        // extra frame.
        StepFrame(kFixedFrame);
    }
    return 0;
}

void AppHost::StepFrame(float dt) {
    if (!pendingScreenshots_.empty())
        backend_->Invalidate();  // a screenshot reads a frame drawn now, not an older one
    // Taken before the step, so PaceFrame subtracts the engine's own work from the time to sleep.
    const Uint64 start = SDL_GetPerformanceCounter();
    engine_->Step(dt);
    if (paced_)
        PaceFrame(start);
}

void AppHost::PaceFrame(Uint64 start) {
    const bool shown = backend_->presentedLastFrame();
    // With vsync on and a frame shown, presenting has already waited for the display; sleeping as
    // well would lower the frame rate.
    if (!window_ || (window_->vsync() && shown))
        return;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    if (spent >= kFixedFrame)
        return;
    // After 5 ms of work about 11.67 ms of the 16.67 ms frame remain, cut to 11 whole
    // milliseconds. The early return above keeps the difference positive, which the unsigned
    // conversion needs.
    const auto rest = static_cast<Uint32>((kFixedFrame - spent) * 1000.0);
    // Nothing new was shown (so no vsync wait either): sleep until the next event, or for
    // the rest of the frame, when tweens, delayed calls and sound may have work again.
    if (shown)
        SDL_Delay(rest);
    else
        SDL_WaitEventTimeout(nullptr, static_cast<int>(rest));
}

void AppHost::WriteScreenshots() {
    // The list is emptied before writing, so a path that fails is not tried again on the next
    // frame, and the remaining paths are still written.
    for (const auto& path : std::exchange(pendingScreenshots_, {})) {
        if (engine::Status written = WritePng(*backend_, path); !written) {
            engine::Log::Error("screenshot: " + path.string() + ": " + written.ErrorMessage());
            screenshotFailed_ = true;
        } else {
            engine::Log::Info("screenshot: wrote " + path.string());
        }
    }
}

}  // namespace platform
