#pragma once

#include <cstdint>

namespace app {

// The screen module on show.
enum class AppMode : std::int32_t { NONE = 0, START = 1, LANDING = 2, ACTIVITY = 3 };

enum class AgeGroup : std::int32_t {
    EIGHTEEN_TO_TWENTY_FOUR_MONTHS = 0,
    TWENTY_FOUR_TO_THIRTY_SIX_MONTHS = 1,
    THIRTY_SIX_TO_FORTY_EIGHT_MONTHS = 2,
};

// Sticker categories; their numbers name menu pages and resources, so there is no 0.
enum class ActivityCategory : std::int32_t {
    ACCESSORY = 1,
    SPEECHBUBBLE = 2,
    EMOJI = 3,
    OTHER = 4
};

// The activity screen's conversation mode.
enum class ChatMode : std::int32_t { TALK = 0, STICKERS = 1, GAME = 2, DRAW = 3 };

}  // namespace app
