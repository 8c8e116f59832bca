/*
 * Carries out a script's requests on a running engine by passing them to its services, object
 * lookup and log history. Screenshot requests are only queued here, until TakeScreenshotRequests
 * hands them over. The engine and the log are held by reference and must outlive the host.
 */
#include "platform/headless/EngineScriptHost.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/UiQueries.h"
#include "platform/headless/LayoutCheck.h"

namespace platform {

EngineScriptHost::EngineScriptHost(engine::Engine& engine, const LogHistory& log, PickHandler pick)
    : engine_(engine), log_(log), pick_(std::move(pick)) {}

void EngineScriptHost::PushTouch(int fingerId, engine::TouchPhase phase, engine::Vector2 position) {
    engine_.GetService<engine::Input>().PushTouch(fingerId, phase, position);
}

std::optional<engine::Rect> EngineScriptHost::FindActiveRect(std::string_view name) {
    // Empty both when no active object has the name and when ScreenRect finds no rect for it.
    const engine::GameObject* object = engine_.FindActiveObject(name);
    if (!object)
        return std::nullopt;
    return engine::ScreenRect(*object);
}

bool EngineScriptHost::IsActive(std::string_view name) {
    return engine_.FindActiveObject(name) != nullptr;
}

bool EngineScriptHost::LogContains(std::string_view text) {
    return log_.Contains(text);
}

engine::Status EngineScriptHost::Pick(const std::string& file) {
    // An empty handler is allowed; calling an empty std::function would throw.
    if (!pick_)
        return engine::Error{"this app has no photo picker"};
    return pick_(std::filesystem::path(file));
}

void EngineScriptHost::RequestScreenshot(const std::string& file) {
    screenshots_.emplace_back(file);
}

std::vector<std::string> EngineScriptHost::CheckLayout(float minTargetSide) {
    // Qualified because the member of the same name hides the free function.
    std::vector<std::string> problems = platform::CheckLayout(engine_, minTargetSide);
    for (const std::string& problem : problems)
        engine::Log::Warning("layout: " + problem);
    return problems;
}

std::vector<std::filesystem::path> EngineScriptHost::TakeScreenshotRequests() {
    // Leaves the list empty, so each request is handed out once.
    return std::exchange(screenshots_, {});
}

}  // namespace platform
