#include "engine/assets/PictureWarmer.h"

#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/storage/ImageCodec.h"

namespace engine {

void PictureWarmer::Start(std::filesystem::path root, std::filesystem::path folder) {
    thread_ = {};  // stops and joins an earlier run
    finished_ = false;
    thread_ = std::jthread(
        [this, root = std::move(root), folder = std::move(folder)](const std::stop_token& stop) {
            Run(stop, root, folder);
            finished_ = true;
        });
}

void PictureWarmer::Run(const std::stop_token& stop, const std::filesystem::path& root,
                        const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(root / folder, error), end;
         !error && it != end && !stop.stop_requested(); it.increment(error)) {
        if (!it->is_regular_file(error) || it->path().extension() != ".png")
            continue;
        auto bytes = Files::ReadBytes(it->path());
        if (!bytes)
            continue;  // the load that wants it reports the problem
        DecodeLimits limits;
        limits.maxSide = Texture::kMaxSide;
        auto image = DecodeImage(bytes.Value(), limits);
        if (image)
            Add({it->path().lexically_relative(root).generic_string(), std::move(image).Value()});
    }
}

void PictureWarmer::Add(Decoded picture) {
    const std::lock_guard lock(mutex_);
    decoded_.push_back(std::move(picture));
}

std::vector<PictureWarmer::Decoded> PictureWarmer::TakeDecoded() {
    const std::lock_guard lock(mutex_);
    return std::exchange(decoded_, {});
}

}  // namespace engine
