#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace engine {
class Engine;
class GameObject;
class Texture;
}  // namespace engine

namespace platform {

// The picker overlay: a full-screen canvas above the app with the title "Pick a photo", a
// paged grid of thumbnail buttons ("GalleryPhoto_0", "GalleryPhoto_1", ...), page buttons
// ("GalleryPrevious", "GalleryNext") when there is more than one page, and a large cancel
// button ("GalleryCancel"). Its root object is "GalleryPicker", in the active scene; it goes
// at the end of the frame in which the picker is destroyed. The choose and cancel actions
// may destroy the picker: the buttons call copies of them.
class GalleryPicker {
  public:
    static constexpr int kSortingOrder = 1000;

    struct Actions {
        std::function<void(std::size_t index)> choose;
        std::function<void()> cancel;
    };

    GalleryPicker(engine::Engine& engine, Actions actions);
    ~GalleryPicker();
    GalleryPicker(const GalleryPicker&) = delete;
    GalleryPicker& operator=(const GalleryPicker&) = delete;

    // One button per photo, in order, on the first page; replaces earlier ones.
    void ShowChoices(std::size_t count);
    // Puts the thumbnail into photo index's button, keeping the photo's shape.
    void ShowThumbnail(std::size_t index, std::shared_ptr<engine::Texture> texture);
    void ShowPage(int page);
    int page() const { return page_; }
    int pageCount() const;
    // Null once the overlay's objects are gone (for example with an unloaded scene).
    engine::GameObject* root() const { return root_.Get(); }

  private:
    engine::GameObject* AddButton(engine::GameObject& parent, std::string name,
                                  engine::Vector2 centre, engine::Vector2 size,
                                  std::function<void()> onClick);
    void AddLabel(engine::GameObject& parent, std::string text, int fontSize);
    void BuildFrame();

    engine::Engine& engine_;
    Actions actions_;
    engine::Handle<engine::GameObject> root_;
    engine::Handle<engine::GameObject> previous_;
    engine::Handle<engine::GameObject> next_;
    std::vector<engine::Handle<engine::GameObject>> photos_;
    int page_ = 0;
};

}  // namespace platform
