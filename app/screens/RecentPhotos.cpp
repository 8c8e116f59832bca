#include "app/screens/RecentPhotos.h"

#include <optional>

#include "app/shell/AppSettings.h"
#include "app/shell/TextureStore.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/DataPaths.h"
#include "platform/gallery/GalleryBridge.h"
#include "platform/gallery/PhotoFiles.h"

namespace app {

namespace {

// The file an entry names, when it may be read. A missing file is an ordinary recents entry
// of a deleted photo; anything else that will not be shown is worth a line. Folders, pipes
// and devices are never opened.
std::optional<std::filesystem::path> ReadableFile(const std::string& entry) {
    auto path = RecentsList::Resolve(entry, CurrentDataPaths().PersistentDataPath());
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status))
        return std::nullopt;
    if (!std::filesystem::is_regular_file(status)) {
        engine::Log::Warning("Recent photo not shown: " + path.string() + " is not a regular file");
        return std::nullopt;
    }
    return path;
}

std::shared_ptr<engine::Texture> ToTexture(const std::string& entry,
                                           const std::filesystem::path& path,
                                           engine::Result<engine::Image> decoded) {
    if (!decoded) {
        engine::Log::Warning("Recent photo not shown: " + decoded.ErrorMessage());
        // The store answers only for keys that hold a path, which the app never writes; the
        // file itself is what gives the photo.
        return TextureStore::ReadTextureFromPrefs(entry);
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

namespace {

// Decodes the file an entry names on the gallery bridge's worker, so that the main thread
// only makes the texture; done hears it (null when it does not decode) at a later frame, in
// the order of the requests. False, without a call, when the file cannot be read.
bool DecodeInBackground(
    const std::string& entry,
    std::function<engine::Result<engine::Image>(const std::filesystem::path&)> decode,
    std::function<void(std::shared_ptr<engine::Texture>)> done) {
    std::optional<std::filesystem::path> path = ReadableFile(entry);
    if (!path)
        return false;
    engine::Engine::Current()->GetService<platform::GalleryBridge>().RunInBackground(
        [path = *path, decode = std::move(decode)] { return decode(path); },
        [entry, path = *path, done = std::move(done)](engine::Result<engine::Image> decoded) {
            done(ToTexture(entry, path, std::move(decoded)));
        });
    return true;
}

}  // namespace

bool RecentPhotos::LoadInBackground(const std::string& entry,
                                    std::function<void(std::shared_ptr<engine::Texture>)> opened) {
    // The limits of a gallery pick, as the bridge is configured.
    const int side =
        engine::Engine::Current()->GetService<platform::GalleryBridge>().limits().maxLongestSide;
    return DecodeInBackground(
        entry,
        [side](const std::filesystem::path& path) { return platform::LoadPhoto(path, side); },
        std::move(opened));
}

void RecentPhotos::LoadThumbnail(const std::string& entry,
                                 std::function<void(std::shared_ptr<engine::Texture>)> shown) {
    // A PNG cannot decode reduced: a photo file without the thumbnail it carries inflates
    // whole on the worker, shrinking row by row.
    (void)DecodeInBackground(
        entry,
        [](const std::filesystem::path& path) {
            engine::Result<engine::Image> thumbnail = TextureStore::ReadThumbnail(path);
            return thumbnail ? std::move(thumbnail) : platform::LoadPhoto(path, kThumbDecodeSide);
        },
        [shown = std::move(shown)](std::shared_ptr<engine::Texture> texture) {
            if (texture)
                shown(std::move(texture));
        });
}

engine::Vector2 RecentPhotos::ThumbSize(const engine::Texture& photo) {
    return photo.width() > photo.height() ? kLandscapeThumb : kPortraitThumb;
}

}  // namespace app
