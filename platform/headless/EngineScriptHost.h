#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "platform/headless/LogHistory.h"
#include "platform/headless/ScriptHost.h"

namespace platform {

// A script's view of the running app: touches go to the engine's Input like real ones,
// names are looked up in the loaded scenes, and screenshots wait for the next frame.
class EngineScriptHost final : public ScriptHost {
  public:
    using PickHandler = std::function<engine::Status(const std::filesystem::path&)>;

    EngineScriptHost(engine::Engine& engine, const LogHistory& log, PickHandler pick);

    void PushTouch(int fingerId, engine::TouchPhase phase, engine::Vector2 position) override;
    std::optional<engine::Rect> FindActiveRect(std::string_view name) override;
    bool IsActive(std::string_view name) override;
    bool LogContains(std::string_view text) override;
    engine::Status Pick(const std::string& file) override;
    void RequestScreenshot(const std::string& file) override;
    // Also writes each problem to the log.
    std::vector<std::string> CheckLayout(float minTargetSide) override;

    // The screenshots asked for since the last call.
    std::vector<std::filesystem::path> TakeScreenshotRequests();

  private:
    engine::Engine& engine_;
    const LogHistory& log_;
    PickHandler pick_;
    std::vector<std::filesystem::path> screenshots_;
};

}  // namespace platform
