#include "engine/assets/Resources.h"

#include <string>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderPipeline.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"

namespace engine {

Resources::Resources(Engine& engine)
    : engine_(engine),
      resourcesRoot_(DataPaths::Instance().InstallationDataPath() / "resources"),
      assetsRoot_(DataPaths::Instance().InstallationDataPath()) {
    sweeper_ = engine_.AddAssetSweeper([this] { UnloadUnusedAssets(); });
}

std::filesystem::path Resources::FirstExisting(
    const std::filesystem::path& root, std::string_view path,
    std::initializer_list<const char*> extensions) const {
    for (const char* extension : extensions) {
        auto candidate = root / (std::string(path) + extension);
        if (Files::Exists(candidate))
            return candidate;
    }
    return {};
}

AudioClipPtr Resources::LoadAudioClip(std::string_view path) {
    if (auto cached = clips_.Find(path))
        return cached;
    const auto file = FirstExisting(resourcesRoot_, path, {".ogg", ".wav"});
    if (file.empty()) {
        Log::Info("Resources: no audio clip at " + std::string(path));
        return nullptr;
    }
    auto bytes = Files::ReadBytes(file);
    auto clip = bytes ? DecodeAudioClip(file.stem().string(), *bytes)
                      : Result<AudioClipPtr>(Error{bytes.ErrorMessage()});
    if (!clip) {
        Log::Error("Resources: cannot load " + file.string() + ": " + clip.ErrorMessage());
        return nullptr;
    }
    clips_.Insert(std::string(path), clip.Value());
    return clip.Value();
}

std::shared_ptr<const TextAsset> Resources::LoadTextAsset(std::string_view name) {
    if (auto cached = texts_.Find(name))
        return cached;
    const auto file = FirstExisting(resourcesRoot_, name, {".json", ".txt"});
    if (file.empty()) {
        Log::Info("Resources: no text asset " + std::string(name));
        return nullptr;
    }
    auto text = Files::ReadText(file);
    if (!text) {
        Log::Error("Resources: cannot read " + file.string() + ": " + text.ErrorMessage());
        return nullptr;
    }
    auto asset = std::make_shared<const TextAsset>(
        TextAsset{std::filesystem::path(name).filename().string(), std::move(text).Value()});
    texts_.Insert(std::string(name), asset);
    return asset;
}

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
    if (auto cached = sprites_.Find(path))
        return cached;
    auto texture = LoadTexture(std::string(path) + ".png");
    if (!texture)
        return nullptr;
    auto sprite = Sprite::Create(texture, std::filesystem::path(path).filename().string());
    sprites_.Insert(std::string(path), sprite);
    return sprite;
}

std::shared_ptr<Texture> Resources::LoadTexture(std::string_view path) {
    if (auto cached = textures_.Find(path))
        return cached;
    const auto file = assetsRoot_ / std::string(path);
    if (!Files::Exists(file)) {
        Log::Info("Resources: no picture at " + std::string(path));
        return nullptr;
    }
    auto bytes = Files::ReadBytes(file);
    auto texture = bytes ? Texture::Decode(*bytes)
                         : Result<std::shared_ptr<Texture>>(Error{bytes.ErrorMessage()});
    if (!texture) {
        Log::Error("Resources: cannot load " + file.string() + ": " + texture.ErrorMessage());
        return nullptr;
    }
    texture.Value()->SetName(file.stem().string());
    textures_.Insert(std::string(path), texture.Value());
    return texture.Value();
}

int Resources::UnloadUnusedAssets() {
    RenderPipeline* pipeline = engine_.FindService<RenderPipeline>();
    RenderBackend* backend = pipeline ? pipeline->backend() : nullptr;
    // Sprites go first: each holds its texture, which may then be unused too.
    int count = sprites_.Sweep() + clips_.Sweep() + texts_.Sweep();
    count += textures_.Sweep([backend](Texture& texture) {
        if (backend)
            backend->Release(texture.id());
    });
    return count;
}

int Resources::cachedCount() const {
    return clips_.size() + texts_.size() + sprites_.size() + textures_.size();
}

}  // namespace engine
