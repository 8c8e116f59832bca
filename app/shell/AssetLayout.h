#pragma once

namespace app {

// Where the app's files sit inside its installed data folder (the source tree's assets/,
// <prefix>/share/photoplay once installed). The engine and platform are told these paths.
inline constexpr const char* kResourcesFolder = "resources";  // clips and prompt texts
inline constexpr const char* kSampleGalleryFolder = "sample-gallery";
inline constexpr const char* kRegularFontFile = "fonts/Andika-Regular.ttf";
inline constexpr const char* kBoldFontFile = "fonts/Andika-Bold.ttf";
inline constexpr const char* kWindowIconFile = "sprites/app_icon_192.png";

}  // namespace app
