#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/storage/Image.h"

namespace engine {

// Decodes the PNG pictures of a folder on a thread of its own, so that they can be handed to
// the spare cache before a screen asks for them. Destruction stops the thread after the
// picture it is decoding.
class PictureWarmer {
  public:
    using Decoded = std::pair<std::string, Image>;

    // Every PNG below root / folder, keyed by its path under root ("sprites/home.png").
    // Starting again stops the earlier run first.
    void Start(std::filesystem::path root, std::filesystem::path folder);
    // The pictures decoded since the last call.
    std::vector<Decoded> TakeDecoded();
    bool Running() const { return thread_.joinable() && !finished_; }

  private:
    void Run(const std::stop_token& stop, const std::filesystem::path& root,
             const std::filesystem::path& folder);
    void Add(Decoded picture);

    std::mutex mutex_;
    std::vector<Decoded> decoded_;
    std::atomic<bool> finished_ = false;
    // Last, so that it is joined before what it writes to goes.
    std::jthread thread_;
};

}  // namespace engine
