#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Result.h"
#include "platform/headless/EngineScriptHost.h"
#include "platform/headless/LogHistory.h"
#include "platform/headless/ScriptExecutor.h"
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/LogFile.h"
#include "platform/sdl/SdlEventPump.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SoftwareScreen.h"

namespace platform {

// What the app plugs into the runtime.
struct AppCallbacks {
    // The window's icon, a PNG under the installed data folder (none when empty).
    std::filesystem::path windowIcon;
    // Builds the first scenes once the engine and its devices are ready.
    std::function<engine::Status(engine::Engine&, const RuntimeOptions&)> setUpScenes;
    // A script's `pick FILE`: answer the open photo picker with that file.
    std::function<engine::Status(const std::filesystem::path&)> pick;
    // A file dropped on the window.
    std::function<void(const std::filesystem::path&)> fileDropped;
    // The run is ending (window closed, script done, frames run), or may end without notice
    // (a hidden browser page may never be shown again): flush what must be kept. May come
    // more than once.
    std::function<void()> onQuit;
};

// The photoplay runtime: one engine with a window (or, headless, a software frame buffer of
// 1080 x 1920 unless --window says otherwise), SDL rendering, text and sound, the event pump,
// and the fixed-step runner with scripts and screenshots.
class AppHost {
  public:
    static constexpr float kFixedFrame = 1.0f / 60.0f;
    // Frames a headless run takes when neither --frames nor --script says.
    static constexpr int kDefaultHeadlessFrames = 60;

    AppHost(RuntimeOptions options, AppCallbacks callbacks);
    ~AppHost();
    AppHost(const AppHost&) = delete;
    AppHost& operator=(const AppHost&) = delete;

    // Runs the app to its end; returns the process exit status (0 success, 1 failure).
    int Run();

    // The same run for a caller that owns the frame loop (the browser's animation frames):
    // Begin once, then RunFrame once per frame until it returns the exit status, then Finish.
    // Frames are not paced here; the caller's loop does that.
    // Starts the engine, its devices and the first scenes; false, logged, when that fails.
    bool Begin();
    // One frame: events, the script's step, the engine's frame, screenshots. Returns the exit
    // status once the run has ended (the window closed, the script or the frames done).
    std::optional<int> RunFrame();
    // Ends the run (onQuit: flush what must be kept); returns the process exit status.
    int Finish(int status);
    // Flushes what must be kept (onQuit) while the run goes on, for a run that may be ended
    // without notice.
    void KeepState();

  private:
    engine::Status Start();
    // The data folder (--data-dir) and the installed data (PHOTOPLAY_ASSETS when set), once.
    void FillDataPaths();
    engine::Status StartScreen();
    engine::Status StartScript();
    void StartDevices();
    // The run has reached its end: a screenshot asked for and not yet taken shows the last
    // state once more.
    int EndRun();
    float NextFrameTime();
    void StepFrame(float dt);
    // Sleeps out the rest of a frame that took less than a fixed frame (desktop windows only).
    void PaceFrame(Uint64 start);
    void WriteScreenshots();
    void UpdateScreenSize();
    std::optional<int> FrameLimit() const;

    RuntimeOptions options_;
    AppCallbacks callbacks_;
    std::unique_ptr<LogFile> logFile_;
    LogHistory history_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SoftwareScreen> software_;
    std::unique_ptr<SdlRenderBackend> backend_;
    std::unique_ptr<SdlTextRasterizer> text_;
    // Declared after the devices so that it goes first: its textures release into them.
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<EngineScriptHost> scriptHost_;
    std::optional<ScriptExecutor> script_;
    std::optional<SdlEventPump> pump_;
    std::vector<std::filesystem::path> pendingScreenshots_;
    bool screenshotFailed_ = false;
    // The frame loop's state, set by Begin.
    bool paced_ = false;
    bool fixedStep_ = false;
    std::optional<int> frameLimit_;
    int frame_ = 0;
    Uint64 lastFrame_ = 0;
    bool captured_ = false;
};

}  // namespace platform
