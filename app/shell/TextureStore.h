#pragma once

#include <filesystem>
#include <functional>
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
    using Done = std::function<void(const engine::Status&)>;

    // Each photo file carries a JPEG thumbnail of this longest side, so that the landing
    // screen decodes a few kilobytes instead of the whole photo.
    static constexpr int kThumbnailSide = 640;

    // Stores tex as a new photo file without holding up a frame: the PNG encode and the write
    // run on the gallery bridge's worker. Once the file is complete, on the main thread, it
    // is named among this run's photos, its entry goes first in the recents list, and done
    // (when given) learns the outcome. A failed encode or write is logged, changes neither
    // list and leaves no temporary file. When the app quits first, the worker still finishes
    // the file, but no list names it; the next pick's pruning removes it.
    static void WriteTextureToPrefs(const engine::Texture& tex, Done done = {});
    // The thumbnail a photo file carries, decoded (within the decode limits); an error for a
    // file without one (an earlier version's) or that cannot be read. Safe off the main thread.
    static engine::Result<engine::Image> ReadThumbnail(const std::filesystem::path& path);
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
