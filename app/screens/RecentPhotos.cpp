#include "app/screens/RecentPhotos.h"

#include "app/shell/TextureStore.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/DataPaths.h"
#include "platform/gallery/GalleryBridge.h"
#include "platform/gallery/PhotoFiles.h"

namespace app {

namespace {

// A missing file is an ordinary recents entry of a deleted photo; anything else that will
// not be shown is worth a line. Folders, pipes and devices are never opened.
std::shared_ptr<engine::Texture> LoadAt(const std::string& entry, int longestSide) {
    // The store answers only for keys that hold a path, which the app never writes; the
    // file itself is what gives the photo.
    std::shared_ptr<engine::Texture> stored = TextureStore::ReadTextureFromPrefs(entry);
    const auto path =
        RecentsList::Resolve(entry, engine::DataPaths::Instance().PersistentDataPath());
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status))
        return nullptr;
    if (!std::filesystem::is_regular_file(status)) {
        engine::Log::Warning("Recent photo not shown: " + path.string() + " is not a regular file");
        return nullptr;
    }
    auto decoded = platform::LoadPhoto(path, longestSide);
    if (!decoded) {
        engine::Log::Warning("Recent photo not shown: " + decoded.ErrorMessage());
        return stored;
    }
    auto texture = engine::Texture::FromImage(std::move(decoded).Value());
    texture->SetName(path.filename().string());
    return texture;
}

}  // namespace

std::vector<std::string> RecentPhotos::Newest(std::string_view list, std::size_t count) {
    std::vector<std::string> entries = RecentsList::Parse(list);
    if (entries.size() > count)
        entries.resize(count);
    return entries;
}

std::shared_ptr<engine::Texture> RecentPhotos::Load(const std::string& entry) {
    // The limits of a gallery pick, as the bridge is configured.
    engine::Engine* engine = engine::Engine::Current();
    return LoadAt(entry, engine
                             ? engine->GetService<platform::GalleryBridge>().limits().maxLongestSide
                             : platform::GalleryLimits{}.maxLongestSide);
}

std::shared_ptr<engine::Texture> RecentPhotos::LoadThumbnail(const std::string& entry) {
    return LoadAt(entry, kThumbDecodeSide);
}

engine::Vector2 RecentPhotos::ThumbSize(const engine::Texture& photo) {
    return photo.width() > photo.height() ? kLandscapeThumb : kPortraitThumb;
}

}  // namespace app
