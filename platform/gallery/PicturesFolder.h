#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// The user's pictures folder from what the desktop says, in order of trust: the output of
// "xdg-user-dir PICTURES" (which prints the home folder itself when no pictures folder is
// set up, so that answer is passed over), $XDG_PICTURES_DIR, then ~/Pictures.
std::filesystem::path ChoosePicturesFolder(std::string_view xdgUserDirOutput,
                                           std::string_view xdgPicturesDir, std::string_view home);

// ChoosePicturesFolder with the answers of this machine: runs xdg-user-dir when it is
// installed and reads $XDG_PICTURES_DIR and $HOME.
std::filesystem::path FindPicturesFolder();

}  // namespace platform
