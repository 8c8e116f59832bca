#pragma once

#include <string_view>

namespace app {

// Names and tags the stickers and the activity scene agree on.
inline constexpr std::string_view kImageSticker = "imageSticker";  // name and tag of a sticker
inline constexpr std::string_view kStickerLayer = "StickerLayer";  // parent of Decorate stickers
inline constexpr std::string_view kPlaySticker = "playSticker";    // name of the hidden sticker
inline constexpr std::string_view kTrashTag = "Trash";             // tag of the trash can

// The upward message of a sticker that went into the trash can; it takes no argument.
inline constexpr std::string_view kHandleStickerDelete = "HandleStickerDelete";

}  // namespace app
