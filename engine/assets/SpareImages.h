#pragma once

#include <cstddef>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/storage/Image.h"

namespace engine {

// Decoded pictures of released assets, kept by path so that loading one again skips the
// decode. Bounded by their pixel bytes: the oldest go first when a new one would not fit,
// and one larger than the whole budget is not kept. Take hands the pixels back and forgets
// them, so a picture lives either here or in its texture, never in both.
class SpareImages {
  public:
    explicit SpareImages(std::size_t budgetBytes) : budget_(budgetBytes) {}

    void Put(std::string path, Image image);
    std::optional<Image> Take(std::string_view path);

    std::size_t bytes() const { return bytes_; }
    int size() const { return static_cast<int>(images_.size()); }

  private:
    std::size_t budget_;
    std::size_t bytes_ = 0;
    // Newest first.
    std::list<std::pair<std::string, Image>> images_;
};

}  // namespace engine
