#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/assets/AssetCache.h"
#include "engine/assets/PictureWarmer.h"
#include "engine/assets/SpareImages.h"
#include "engine/assets/SpriteBorders.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

class Engine;

// The resource loader: audio clips and text assets by path under the resources root,
// sprites and textures by path under the assets root. Both start as the installed data
// folder; the app narrows the resources root to its own folder of clips and texts. Paths
// have no extension for clips, text and sprites. Everything loaded is cached by path and
// shared; a missing or unreadable resource is null, and the caller decides how to report
// it. The engine's unused-asset sweep drops cached assets that nothing else holds; the
// pixels of dropped pictures stay decoded in a bounded spare cache, because a module change
// releases a screen's sprites just before the next screen loads most of them again.
class Resources {
  public:
    explicit Resources(Engine& engine);

    void SetResourcesRoot(std::filesystem::path root) { resourcesRoot_ = std::move(root); }
    const std::filesystem::path& resourcesRoot() const { return resourcesRoot_; }
    void SetAssetsRoot(std::filesystem::path root) { assetsRoot_ = std::move(root); }
    const std::filesystem::path& assetsRoot() const { return assetsRoot_; }

    // "VO/app1_menu": the .ogg file of that path, else the .wav one.
    AudioClipPtr LoadAudioClip(std::string_view path);
    // "chat_talk_set1": the .json file of that name, else the .txt one.
    std::shared_ptr<const TextAsset> LoadTextAsset(std::string_view name);
    // "sprites/home": the PNG "sprites/home.png", as a sprite covering the whole picture.
    std::shared_ptr<Sprite> LoadSprite(std::string_view path);
    // A picture file by its path under the assets root, extension included; decoded by
    // content.
    std::shared_ptr<Texture> LoadTexture(std::string_view path);

    // Drops every cached asset nothing else refers to and tells the render backend to
    // forget released textures. Returns how many assets went. The engine's sweep calls it.
    int UnloadUnusedAssets();
    int cachedCount() const;
    // Decodes the PNG pictures below folder (under the assets root) in the background into
    // the spare cache, so that a screen shown for the first time finds its sprites decoded.
    // Pictures loaded meanwhile are not kept twice.
    void WarmPictures(const std::filesystem::path& folder);
    bool WarmingPictures() const { return warmer_.Running(); }
    // About the app's sprites of all screens.
    static constexpr std::size_t kSparePictureBytes = 48u << 20;

  private:
    void KeepWarmedPictures();
    std::filesystem::path FirstExisting(const std::filesystem::path& root, std::string_view path,
                                        std::initializer_list<const char*> extensions) const;

    Engine& engine_;
    std::filesystem::path resourcesRoot_;
    std::filesystem::path assetsRoot_;
    AssetCache<const AudioClip> clips_;
    AssetCache<const TextAsset> texts_;
    AssetCache<Sprite> sprites_;
    SpriteBorders borders_;
    AssetCache<Texture> textures_;
    SpareImages sparePictures_{kSparePictureBytes};
    ScopedConnection sweeper_;
    // Last: its thread stops before the caches go.
    PictureWarmer warmer_;
};

}  // namespace engine
