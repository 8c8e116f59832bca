#pragma once

// The whole app as a headless run has it, for the benchmarks that step its real scenes.

#include <filesystem>
#include <memory>
#include <string>

#include "app/shell/MainController.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderBackend.h"
#include "platform/headless/LogHistory.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/sdl/SoftwareScreen.h"

namespace bench {

// The app's scenes on a 1080 x 1920 software screen (SDL's software renderer, text drawn),
// over a folder of its own that holds the data folder and the gallery, with no sound or
// analytics. Nothing is loaded until Open; the log stays off stderr while it lives.
class HeadlessApp {
  public:
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 1920;
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr int kMostFrames = 600;

    HeadlessApp();
    ~HeadlessApp();
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    // False when the screen or the text rasterizer could not be made.
    bool ready() const { return engine_ != nullptr; }
    std::filesystem::path gallery() const { return folder_ / "gallery"; }
    engine::Engine& engine() { return *engine_; }
    platform::SdlRenderBackend& backend() { return *backend_; }

    bool Open(const char* scene);
    // One fixed frame, once the background work the app waits for (the analytics check,
    // photo decodes) has reported, as the headless runner steps.
    void Step();
    // Steps until scene's module has started and no change runs: the frames that took
    // (1 when the first frame ended it), or -1 after kMostFrames.
    int StepUntilModule(const char* scene);
    // Asks the main controller for mode's module and steps until scene's module has started.
    int ChangeTo(app::AppMode mode, const char* scene);
    // Plays a headless script to its end, one fixed frame at a time; "pick" takes a file of
    // the gallery.
    bool Play(const std::string& script);
    // Steps until the screen has looked the same for a while: false if it never does.
    bool StepUntilStill();

    // The next frame is drawn whole, as when something on screen moved.
    void Invalidate() { backend_->Invalidate(); }
    // Draws with another backend; null goes back to the screen's.
    void UseBackend(engine::RenderBackend* backend);

  private:
    bool ModuleStarted(const char* scene);

    std::filesystem::path folder_;
    platform::LogHistory history_;
    // Declared so that the engine goes first, then the backend, then what it draws with.
    std::unique_ptr<platform::SoftwareScreen> screen_;
    std::unique_ptr<platform::SdlTextRasterizer> text_;
    std::unique_ptr<platform::SdlRenderBackend> backend_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace bench
