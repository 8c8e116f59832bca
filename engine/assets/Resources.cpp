/*
 * Answers a request from the cache of its asset type first; only a miss goes to the disk, decodes
 * and stores the result under the requested path. Sprites are built on textures, and textures have
 * a second source, the spare decoded pictures, which the sweep and the background warmer fill. The
 * sweep closes the circle by handing the pixels of dropped textures back to the spares. Cache keys
 * do not include the roots, so after a root changes, a path already cached still yields the asset
 * loaded before.
 */
#include "engine/assets/Resources.h"

#include <optional>
#include <string>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderPipeline.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"

namespace engine {

namespace {

// Reads file and decodes it into the cache under key; null (and a log line) when there is
// no file or it cannot be used. A missing file is only an info line: callers decide how
// loudly to report it.
template <typename T, typename Decode>
std::shared_ptr<T> LoadInto(AssetCache<T>& cache, std::string_view key,
                            const std::filesystem::path& file, std::string_view kind,
                            Decode decode) {
    // An empty path is how FirstExisting says that no extension matched.
    if (file.empty() || !Files::Exists(file)) {
        Log::Info("Resources: no " + std::string(kind) + " at " + std::string(key));
        return nullptr;
    }
    auto bytes = Files::ReadBytes(file);
    // A failed read takes the same Result type as a failed decode, so both end in the one error
    // branch below.
    Result<std::shared_ptr<T>> asset =
        bytes ? decode(bytes.Value()) : Result<std::shared_ptr<T>>(Error{bytes.ErrorMessage()});
    if (!asset) {
        Log::Error("Resources: cannot load " + file.string() + ": " + asset.ErrorMessage());
        return nullptr;
    }
    // Only successes are cached; after a failure the next request tries the file again.
    cache.Insert(std::string(key), asset.Value());
    return asset.Value();
}

// "VO/app1_menu" gives "app1_menu". Assets carry this short name, while the caches keep the whole
// path, so equal names in different folders do not collide.
std::string LastName(std::string_view path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

Resources::Resources(Engine& engine)
    : engine_(engine),
      resourcesRoot_(engine.GetService<DataPaths>().InstallationDataPath()),
      assetsRoot_(engine.GetService<DataPaths>().InstallationDataPath()) {
    // The callback holds a plain pointer to this object, so the connection is kept in a member and
    // not left to run on its own.
    sweeper_ = engine_.AddAssetSweeper([this] { UnloadUnusedAssets(); });
}

std::filesystem::path Resources::FirstExisting(
    const std::filesystem::path& root, std::string_view path,
    std::initializer_list<const char*> extensions) const {
    // The order of the list is the order of preference: the first file found wins.
    for (const char* extension : extensions) {
        // The extension is appended as text, not replaced, so a dot in the name survives: "a.b"
        // becomes "a.b.ogg".
        auto candidate = root / (std::string(path) + extension);
        if (Files::Exists(candidate))
            return candidate;
    }
    return {};
}

AudioClipPtr Resources::LoadAudioClip(std::string_view path) {
    if (auto cached = clips_.Find(path))
        return cached;
    return LoadInto(clips_, path, FirstExisting(resourcesRoot_, path, {".ogg", ".wav"}),
                    "audio clip", [&](const std::vector<std::uint8_t>& bytes) {
                        // The extension only finds the file; the decoder goes by the content.
                        return DecodeAudioClip(LastName(path), bytes);
                    });
}

std::shared_ptr<const TextAsset> Resources::LoadTextAsset(std::string_view name) {
    if (auto cached = texts_.Find(name))
        return cached;
    return LoadInto(
        texts_, name, FirstExisting(resourcesRoot_, name, {".json", ".txt"}), "text asset",
        [&](const std::vector<std::uint8_t>& bytes) {
            return Result<std::shared_ptr<const TextAsset>>(std::make_shared<const TextAsset>(
                TextAsset{LastName(name), std::string(bytes.begin(), bytes.end())}));
        });
}

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
    if (auto cached = sprites_.Find(path))
        return cached;
    // The texture is cached under the name with ".png", so LoadSprite("sprites/home") and
    // LoadTexture("sprites/home.png") share one texture.
    auto texture = LoadTexture(std::string(path) + ".png");
    if (!texture)
        return nullptr;
    auto sprite = Sprite::Create(texture, LastName(path));
    // For "sprites/home" this looks up "home" in the table of the "sprites" folder under the
    // assets root.
    sprite->border = borders_.For((assetsRoot_ / std::string(path)).parent_path(), LastName(path));
    sprites_.Insert(std::string(path), sprite);
    return sprite;
}

std::shared_ptr<Texture> Resources::LoadTexture(std::string_view path) {
    if (auto cached = textures_.Find(path))
        return cached;
    const auto file = assetsRoot_ / std::string(path);
    // Collected before the spares are searched, so that a picture the warmer has just finished is
    // found there and not decoded again.
    KeepWarmedPictures();
    // A hit skips the file altogether, even the check that it exists. The pixels leave the spares
    // and become the texture's.
    if (std::optional<Image> spare = sparePictures_.Take(path)) {
        auto texture = Texture::FromImage(std::move(*spare));
        texture->SetName(file.stem().string());
        textures_.Insert(std::string(path), texture);
        return texture;
    }
    return LoadInto(textures_, path, file, "picture", [&](const std::vector<std::uint8_t>& bytes) {
        auto texture = Texture::Decode(bytes);
        if (texture)
            texture.Value()->SetName(file.stem().string());
        return texture;
    });
}

int Resources::UnloadUnusedAssets() {
    // Without a pipeline or backend the sweep still runs; only the release on the backend's side
    // is skipped.
    RenderPipeline* pipeline = engine_.FindService<RenderPipeline>();
    RenderBackend* backend = pipeline ? pipeline->backend() : nullptr;
    // Sprites go first: each holds its texture, which may then be unused too.
    int count = sprites_.Sweep() + clips_.Sweep() + texts_.Sweep();
    // The callback gets each dropped texture while it still exists, the last moment to read its id
    // and pixels.
    count += textures_.Sweep([this, backend](const std::string& path, Texture& texture) {
        if (backend)
            backend->Release(texture.id());
        // Only pixels as decoded: a texture changed since would come back changed.
        if (texture.version() == 1)
            sparePictures_.Put(path, texture.image());
    });
    return count;
}

// Finished pictures wait in the warmer until a LoadTexture call misses its cache and collects
// them.
void Resources::WarmPictures(const std::filesystem::path& folder) {
    warmer_.Start(assetsRoot_, folder);
}

void Resources::KeepWarmedPictures() {
    for (auto& [path, image] : warmer_.TakeDecoded()) {
        // A path with a live texture is skipped, since its pixels would only take room from
        // pictures that may still be asked for.
        if (!textures_.Find(path))
            sparePictures_.Put(std::move(path), std::move(image));
    }
}

// A sprite and its texture count as two; spare pictures are not counted.
int Resources::cachedCount() const {
    return clips_.size() + texts_.size() + sprites_.size() + textures_.size();
}

}  // namespace engine
