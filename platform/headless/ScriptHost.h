#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/input/Touch.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace platform {

// What a running script acts on: the app's input, its objects and its log. The runtime
// implements it over the engine; tests use a recording fake.
class ScriptHost {
  public:
    virtual ~ScriptHost() = default;

    // A raw touch event for the coming frame, as the platform's event pump would send it.
    virtual void PushTouch(int fingerId, engine::TouchPhase phase, engine::Vector2 position) = 0;
    // Screen rectangle (pixels, origin lower-left) of the first active object of that name.
    virtual std::optional<engine::Rect> FindActiveRect(std::string_view name) = 0;
    virtual bool IsActive(std::string_view name) = 0;
    // True when some log line so far contains text.
    virtual bool LogContains(std::string_view text) = 0;
    // Answers the open gallery picker with that file.
    virtual engine::Status Pick(const std::string& file) = 0;
    // Writes the next rendered frame to a PNG file.
    virtual void RequestScreenshot(const std::string& file) = 0;
    // What is wrong with the layout on screen now, one line per problem (see CheckLayout);
    // controls narrower than minTargetSide reference pixels count too when it is above 0.
    virtual std::vector<std::string> CheckLayout(float minTargetSide) = 0;
};

}  // namespace platform
