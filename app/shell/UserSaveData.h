#pragma once

#include <string>
#include <vector>

namespace app {

struct SavedImage {
    std::string file_name;
};

// A record of saved images. The app keeps none; AddImage only names a new one.
struct UserSaveData {
    std::string savedImagesKey;
    std::vector<SavedImage> saved_images;

    // A SavedImage named with the current local tick count and ".jpg"; added to no list.
    static SavedImage AddImage();
};

}  // namespace app
