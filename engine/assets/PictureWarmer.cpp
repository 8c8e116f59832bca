/*
 * Decodes a folder's PNGs as a chain of worker jobs, in which each step handles one picture and
 * posts the next until the folder ends. Every start takes a new run number, and a step carrying an
 * older one stops without posting. Results gather under the mutex until TakeDecoded moves them
 * out.
 */
#include "engine/assets/PictureWarmer.h"

#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/storage/ImageCodec.h"

namespace engine {

struct PictureWarmer::Walk {
    int run;
    std::filesystem::path root;
    std::filesystem::path folder;
    // Keeps its place between jobs, so each step resumes where the last one stopped.
    std::filesystem::recursive_directory_iterator next;  // opened by the first step
    bool opened = false;
};

PictureWarmer::~PictureWarmer() {
    const std::lock_guard lock(mutex_);
    ++run_;  // the step still posted, if any, stops
}

void PictureWarmer::Start(std::filesystem::path root, std::filesystem::path folder) {
    int run = 0;
    {
        const std::lock_guard lock(mutex_);
        run = ++run_;
        running_ = true;
    }
    auto walk = std::make_shared<Walk>(Walk{run, std::move(root), std::move(folder), {}});
    worker_.Post([this, walk] { Step(walk); });
}

bool PictureWarmer::Running() const {
    const std::lock_guard lock(mutex_);
    return running_;
}

bool PictureWarmer::Current(const Walk& walk) const {
    const std::lock_guard lock(mutex_);
    return walk.run == run_;
}

void PictureWarmer::Finish(const Walk& walk) {
    const std::lock_guard lock(mutex_);
    // A replaced walk must not clear the flag of its successor: if run 1 ends after run 2 has
    // started, running_ stays true.
    if (walk.run == run_)
        running_ = false;
}

void PictureWarmer::Step(const std::shared_ptr<Walk>& walk) {
    if (!Current(*walk))
        return;
    std::error_code error;
    auto& it = walk->next;
    if (!walk->opened) {
        it = std::filesystem::recursive_directory_iterator(walk->root / walk->folder, error);
        walk->opened = true;
    } else {
        // The iterator still stands on the previous step's picture and would decode it again
        // without this.
        it.increment(error);
    }
    const std::filesystem::recursive_directory_iterator end;
    // The extension match is case-sensitive, so ".PNG" is passed over. A failed increment ends the
    // walk.
    while (!error && it != end && (!it->is_regular_file(error) || it->path().extension() != ".png"))
        it.increment(error);
    if (error || it == end) {
        Finish(*walk);
        return;
    }
    // A picture that cannot be read or decoded is left to the load that wants it to report.
    if (auto bytes = Files::ReadBytes(it->path())) {
        DecodeLimits limits;
        limits.maxSide = Texture::kMaxSide;
        if (auto image = DecodeImage(bytes.Value(), limits)) {
            // Locked only for the hand-over, so TakeDecoded does not wait for a decode.
            const std::lock_guard lock(mutex_);
            decoded_.emplace_back(it->path().lexically_relative(walk->root).generic_string(),
                                  std::move(image).Value());
        }
    }
    worker_.Post([this, walk] { Step(walk); });
}

std::vector<PictureWarmer::Decoded> PictureWarmer::TakeDecoded() {
    const std::lock_guard lock(mutex_);
    return std::exchange(decoded_, {});
}

}  // namespace engine
