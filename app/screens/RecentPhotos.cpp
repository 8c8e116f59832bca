#include "app/screens/RecentPhotos.h"

#include "app/shell/TextureStore.h"
#include "engine/storage/Files.h"

namespace app {

std::vector<std::string> RecentPhotos::Newest(std::string_view list, std::size_t count) {
    std::vector<std::string> paths;
    std::size_t begin = 0;
    while (begin <= list.size() && paths.size() < count) {
        std::size_t end = list.find(',', begin);
        if (end == std::string_view::npos)
            end = list.size();
        if (end > begin)
            paths.emplace_back(list.substr(begin, end - begin));
        begin = end + 1;
    }
    return paths;
}

std::shared_ptr<engine::Texture> RecentPhotos::Load(const std::string& path) {
    // The store answers only for keys that hold a path, which the app never writes; the
    // file itself is what gives the photo.
    std::shared_ptr<engine::Texture> photo = TextureStore::ReadTextureFromPrefs(path);
    auto bytes = engine::Files::ReadBytes(path);
    if (!bytes)
        return nullptr;
    auto decoded = engine::Texture::Decode(bytes.Value());
    return decoded ? decoded.Value() : photo;
}

engine::Vector2 RecentPhotos::ThumbSize(const engine::Texture& photo) {
    return photo.width() > photo.height() ? kLandscapeThumb : kPortraitThumb;
}

}  // namespace app
