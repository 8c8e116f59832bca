/*
 * Keeps decoded images in a list, newest at the front, with bytes_ equal to the sum of their pixel
 * sizes; Put and Take both maintain that sum.
 */
#include "engine/assets/SpareImages.h"

#include <algorithm>

namespace engine {

// An older image of the same path goes first, even when the new one then proves too large to keep.
void SpareImages::Put(std::string path, Image image) {
    (void)Take(path);
    const std::size_t size = image.pixels.size();
    if (size > budget_)
        return;
    // With a budget of 48 and 40 held, adding 10 drops from the back until at most 38 remain. The
    // loop ends because size alone fits the budget.
    while (bytes_ + size > budget_) {
        bytes_ -= images_.back().second.pixels.size();
        images_.pop_back();
    }
    bytes_ += size;
    images_.emplace_front(std::move(path), std::move(image));
}

std::optional<Image> SpareImages::Take(std::string_view path) {
    const auto it = std::find_if(images_.begin(), images_.end(),
                                 [path](const auto& entry) { return entry.first == path; });
    if (it == images_.end())
        return std::nullopt;
    Image image = std::move(it->second);
    // Measured on the moved-to image, as the list entry has given up its pixels.
    bytes_ -= image.pixels.size();
    images_.erase(it);
    return image;
}

}  // namespace engine
