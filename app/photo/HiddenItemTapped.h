#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace app {

// The upward message that a tap on the photo or on a play sticker sends towards the activity.
inline constexpr std::string_view kHiddenItemTapped = "HiddenItemTapped";

// Sends kHiddenItemTapped from sender's object with sender's graphic (an engine::Graphic*,
// null when the object has none) as the argument, so that one handler serves every sender.
void SendHiddenItemTapped(const engine::Component& sender);

}  // namespace app
