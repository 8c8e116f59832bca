#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/render/Texture.h"

namespace app {

// The photos picked from the gallery: each is written as a PNG file (under a ".jpg" name)
// into the photo folder, and its entry goes to the front of the recents list (RecentsList),
// which keeps the photos the landing screen offers and drops those whose files are gone.
class TextureStore {
  public:
    // Stores tex as a new photo file, names it among this run's photos and puts its entry
    // first in the recents list. A failed encode or write is logged, changes neither list
    // and leaves no temporary file.
    static engine::Status WriteTextureToPrefs(const engine::Texture& tex);
    // The picture at the path stored under the preference key tag; null when the key has no
    // value or the data does not decode.
    static std::shared_ptr<engine::Texture> ReadTextureFromPrefs(std::string_view tag);

    // Deletes every photo file the store wrote and forgets this run's names; for when the
    // recents list has been emptied and names none of them. Failures are logged.
    static void DeletePhotoFiles();

    // "<persistent data folder>/tiles/images/<name>".
    static std::filesystem::path PhotoPath(const std::string& name);
};

}  // namespace app
