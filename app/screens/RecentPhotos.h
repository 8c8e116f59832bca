#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/shell/RecentsList.h"
#include "app/shell/TextureStore.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace app {

// The recent photos the landing screen offers, read from the recents list.
class RecentPhotos {
  public:
    static constexpr std::size_t kShown = RecentsList::kKept;
    static constexpr engine::Vector2 kLandscapeThumb{320.0f, 240.0f};
    static constexpr engine::Vector2 kPortraitThumb{240.0f, 320.0f};
    // Thumbnails decode to this longest side: twice the thumbnail's, so a centre crop of
    // a wide photo stays sharp.
    static constexpr int kThumbDecodeSide = TextureStore::kThumbnailSide;

    // The first `count` entries of the list, in list order.
    static std::vector<std::string> Newest(std::string_view list, std::size_t count = kShown);
    // The photo an entry names, decoded by content within the limits of a gallery pick on
    // the gallery bridge's worker: opened with it on the main thread at a later frame. False,
    // and no call, when the file is missing or is not a regular file (logged). A photo stored
    // under the entry as a preference key stands in only for a file that does not decode;
    // without one opened hears null.
    static bool LoadInBackground(const std::string& entry,
                                 std::function<void(std::shared_ptr<engine::Texture>)> opened);
    // The same at thumbnail size (kThumbDecodeSide), decoded on the gallery bridge's worker:
    // shown (with a photo, never null) on the main thread at a later frame, or not at all
    // when there is nothing to show. Requests are answered in the order they were made.
    static void LoadThumbnail(const std::string& entry,
                              std::function<void(std::shared_ptr<engine::Texture>)> shown);
    // Wider than tall: landscape; square photos take the portrait size.
    static engine::Vector2 ThumbSize(const engine::Texture& photo);
};

}  // namespace app
