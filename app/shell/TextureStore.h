#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/render/Texture.h"

namespace app {

// The photos picked from the gallery: each is written as a PNG file (under a ".jpg" name)
// into the photo folder, and its path goes to the front of the recents list.
class TextureStore {
  public:
    // Stores tex as a new photo file, names it among this run's photos and puts its path
    // first in the recents list. A failed encode or write is logged and changes neither list.
    static engine::Status WriteTextureToPrefs(const engine::Texture& tex);
    // The picture at the path stored under the preference key tag; null when the key has no
    // value or the data does not decode.
    static std::shared_ptr<engine::Texture> ReadTextureFromPrefs(std::string_view tag);

    // Deletes every photo file the store wrote and forgets this run's names; for when the
    // recents list has been emptied and names none of them. Failures are logged.
    static void DeletePhotoFiles();

    // "<persistent data folder>/tiles/images/<name>", as the recents list writes it.
    static std::string PhotoPath(const std::string& name);
};

}  // namespace app
