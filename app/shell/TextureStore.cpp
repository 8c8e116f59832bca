#include "app/shell/TextureStore.h"

#include "app/shell/AppSettings.h"
#include "app/shell/MainModel.h"
#include "app/shell/RecentsList.h"
#include "app/shell/WallClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "engine/storage/ImageCodec.h"
#include "engine/storage/ImageResize.h"
#include "engine/storage/Preferences.h"
#include "platform/gallery/GalleryBridge.h"

namespace app {

namespace {

engine::PreferenceStore& Prefs() {
    return engine::Engine::Current()->GetService<engine::Preferences>().store();
}

// A stored photo is a few megabytes of PNG; far more is not one of ours.
constexpr std::uintmax_t kMaxStoredPhotoBytes = 256u * 1024 * 1024;

// Off the main thread: touches nothing but its arguments and the disk.
// A thumbnail only for an opaque photo: the JPEG has no alpha.
std::vector<std::uint8_t> ThumbnailOf(const engine::Image& image) {
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) {
        if (image.pixels[i] != 255)
            return {};
    }
    auto jpeg = engine::EncodeJpeg(engine::ShrinkToFit(image, TextureStore::kThumbnailSide), 85);
    return jpeg ? std::move(jpeg).Value() : std::vector<std::uint8_t>{};
}

engine::Status WritePhotoFile(const engine::Image& image, const std::filesystem::path& path) {
    auto png = engine::EncodePng(image, ThumbnailOf(image));
    if (!png)
        return engine::Error{"Photo couldn't be encoded: " + png.ErrorMessage()};
    if (engine::Status written = engine::Files::WriteAtomically(path, png.Value()); !written)
        return engine::Error{"Photo couldn't be stored: " + written.ErrorMessage()};
    return engine::Status::Success();
}

// Main thread, once the file named name is complete.
engine::Status AddToRecents(const std::string& name) {
    MainModel& model = MainModel::Instance();
    // Named only once the file exists: a name without a file would make the pruning delete
    // one of the photos that the recents list still offers.
    model.filenames.push_back(name);
    engine::PreferenceStore& prefs = Prefs();
    const auto entries = RecentsList::WithNewest(
        RecentsList::EntryFor(name), RecentsList::Parse(prefs.GetString(model.savedImagesKey)),
        CurrentDataPaths().PersistentDataPath());
    prefs.SetString(model.savedImagesKey, RecentsList::Format(entries));
    return engine::Engine::Current()->GetService<engine::Preferences>().Save();
}

}  // namespace

std::filesystem::path TextureStore::PhotoPath(const std::string& name) {
    return MainModel::PhotoFolder() / name;
}

void TextureStore::WriteTextureToPrefs(const engine::Texture& tex, Done done) {
    (void)MainModel::Instance();  // the photo folder comes with the model
    const std::string name = CurrentWallClock().LocalTickFileName();
    // The copy lets the photo's texture change or go while the worker encodes.
    engine::Engine::Current()->GetService<platform::GalleryBridge>().RunInBackground(
        [image = tex.image(), path = PhotoPath(name)] { return WritePhotoFile(image, path); },
        [name, done = std::move(done)](const engine::Status& written) {
            engine::Status outcome = written;
            if (!written)
                engine::Log::Error(written.ErrorMessage());
            else
                outcome = AddToRecents(name);
            if (done)
                done(outcome);
        });
}

engine::Result<engine::Image> TextureStore::ReadThumbnail(const std::filesystem::path& path) {
    auto bytes = engine::Files::ReadBytes(path, kMaxStoredPhotoBytes);
    if (!bytes)
        return engine::Error{bytes.ErrorMessage()};
    const std::span<const std::uint8_t> thumbnail = engine::FindPngThumbnail(bytes.Value());
    if (thumbnail.empty())
        return engine::Error{path.string() + " carries no thumbnail"};
    engine::DecodeOptions options;
    options.maxLongestSide = kThumbnailSide;
    return engine::DecodeImage(thumbnail, {}, options);
}

std::shared_ptr<engine::Texture> TextureStore::ReadTextureFromPrefs(std::string_view tag) {
    const std::string path = Prefs().GetString(tag);
    if (path.empty())
        return nullptr;
    auto bytes = engine::Files::ReadBytes(path, kMaxStoredPhotoBytes);
    if (!bytes)
        return nullptr;
    auto texture = engine::Texture::Decode(bytes.Value());
    return texture ? texture.Value() : nullptr;
}

void TextureStore::DeletePhotoFiles() {
    MainModel::Instance().filenames.clear();
    auto files = engine::Files::ListFiles(MainModel::PhotoFolder());
    if (!files)
        return;  // no folder, no photos
    for (const engine::Files::FileEntry& file : files.Value()) {
        if (engine::Status deleted = engine::Files::Delete(file.path); !deleted)
            engine::Log::Warning("Photo couldn't be deleted: " + deleted.ErrorMessage());
    }
}

}  // namespace app
