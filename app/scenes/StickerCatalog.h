#pragma once

#include <array>
#include <span>
#include <string_view>

// The stickers of the menus, by art name, in the order a family meets them. Art lives in
// "sprites/stickers/<folder>/<name>" and, for the hide-and-seek things, in
// "sprites/play/<name>_small" (the menu tile) and "sprites/play/<name>" (on the photo).
namespace app::sticker_catalog {

struct Category {
    std::string_view folder;
    std::string_view tab;  // sprite of the category button
    std::span<const std::string_view> stickers;
};

inline constexpr std::array<std::string_view, 9> kAccessories{
    "party_hat", "crown",      "cowboy_hat",    "sunglasses",  "bow",
    "moustache", "bunny_ears", "round_glasses", "flower_crown"};
inline constexpr std::array<std::string_view, 8> kSpeechBubbles{
    "bubble_hi",    "bubble_wow",   "bubble_yum",   "bubble_yay",
    "bubble_blank", "bubble_think", "bubble_heart", "bubble_oh"};
inline constexpr std::array<std::string_view, 9> kFaces{
    "happy", "laughing", "surprised", "love", "silly", "sleepy", "sad", "cross", "scared"};
inline constexpr std::array<std::string_view, 9> kThings{
    "dog", "cat", "ball", "car", "banana", "apple", "flower", "star", "heart"};

// In category order: ACCESSORY, SPEECHBUBBLE, EMOJI, OTHER.
inline constexpr std::array<Category, 4> kCategories{
    Category{"accessory", "tab_accessory", kAccessories},
    Category{"speechbubble", "tab_speechbubble", kSpeechBubbles},
    Category{"emoji", "tab_emoji", kFaces},
    Category{"other", "tab_other", kThings},
};

inline constexpr std::array<std::string_view, 6> kHideAndSeekThings{"teddy", "duck", "ball",
                                                                    "apple", "star", "car"};

}  // namespace app::sticker_catalog
