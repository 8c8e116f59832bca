#pragma once

namespace app::activity_mode {

// Values of ActivityController::currMode and nextMode; they match ChatMode's TALK, STICKERS
// and GAME, and scenes may set them as plain numbers.
inline constexpr int kTalk = 0;
inline constexpr int kDecorate = 1;
inline constexpr int kPlay = 2;
// nextMode only: leave for the landing screen once the save question is answered.
inline constexpr int kLeave = -1;

}  // namespace app::activity_mode
