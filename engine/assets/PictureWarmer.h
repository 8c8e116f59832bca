#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/WorkerQueue.h"
#include "engine/storage/Image.h"

namespace engine {

// Decodes the PNG pictures of a folder in the background, one picture per job of its worker
// queue (on a thread of its own, or between frames in a build without threads), so that they
// can be handed to the spare cache before a screen asks for them. Destruction stops the
// work after the picture being decoded.
class PictureWarmer {
  public:
    using Decoded = std::pair<std::string, Image>;

    PictureWarmer() = default;
    ~PictureWarmer();
    PictureWarmer(const PictureWarmer&) = delete;
    PictureWarmer& operator=(const PictureWarmer&) = delete;

    // Every PNG below root / folder, keyed by its path under root ("sprites/home.png").
    // Starting again stops the earlier run first.
    void Start(std::filesystem::path root, std::filesystem::path folder);
    // The pictures decoded since the last call.
    std::vector<Decoded> TakeDecoded();
    bool Running() const;

  private:
    struct Walk;
    // Decodes the next picture of the walk and posts the step after it, unless a later
    // start or destruction has replaced the walk.
    void Step(const std::shared_ptr<Walk>& walk);
    bool Current(const Walk& walk) const;
    void Finish(const Walk& walk);

    mutable std::mutex mutex_;
    std::vector<Decoded> decoded_;
    int run_ = 0;  // which start the posted steps belong to
    bool running_ = false;
    // Last, so that its jobs have finished before what they write to goes.
    WorkerQueue worker_;
};

}  // namespace engine
