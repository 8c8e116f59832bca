#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "platform/gallery/PickerLayout.h"

namespace engine {
class Engine;
class GameObject;
class Texture;
}  // namespace engine

namespace platform {

// The picker overlay, in the app's look: a cream full-screen canvas above the app with a
// title that says where the photos come from, a paged grid of rounded thumbnail buttons
// ("GalleryPhoto_0", "GalleryPhoto_1", ...), page arrows ("GalleryPrevious", "GalleryNext")
// and a page line ("GalleryPage") when there is more than one page, and a large cancel
// button ("GalleryCancel"). A file that cannot be read shows as a placeholder that cannot
// be picked. Portrait and landscape screens get their own grid, rebuilt when the screen's
// size changes. Its root object is "GalleryPicker", in the active scene; it goes at the end
// of the frame in which the picker is destroyed. The choose and cancel actions may destroy
// the picker: the buttons call copies of them.
class GalleryPicker {
  public:
    static constexpr int kSortingOrder = 1000;
    static constexpr const char* kBrokenLabel = "Can't open";

    // The label fonts (TTF files); the app chooses them.
    struct Fonts {
        std::string regular;
        std::string bold;
    };
    struct Actions {
        std::function<void(std::size_t index)> choose;
        std::function<void()> cancel;
    };

    GalleryPicker(engine::Engine& engine, Fonts fonts, Actions actions);
    ~GalleryPicker();
    GalleryPicker(const GalleryPicker&) = delete;
    GalleryPicker& operator=(const GalleryPicker&) = delete;

    // One button per photo, in order, on the first page, under the title; replaces earlier
    // ones.
    void ShowChoices(std::size_t count, const std::string& title);
    // Puts the thumbnail into photo index's button, filling its rounded square.
    void ShowThumbnail(std::size_t index, std::shared_ptr<engine::Texture> texture);
    // Photo index could not be read: its button shows a placeholder and no longer answers.
    void ShowBroken(std::size_t index);
    void ShowPage(int page);
    int page() const { return page_; }
    int pageCount() const;
    const PickerLayout::Frame& frame() const { return frame_; }
    // Null once the overlay's objects are gone (for example with an unloaded scene).
    engine::GameObject* root() const { return root_.Get(); }

  private:
    struct Cell {
        engine::Handle<engine::GameObject> button;
        std::shared_ptr<engine::Texture> thumbnail;
        bool broken = false;
    };

    engine::GameObject* AddButton(engine::GameObject& parent, std::string name,
                                  const std::string& sprite, std::function<void()> onClick);
    void BuildFrame();
    void MakeCell(std::size_t index);
    // Places everything for the screen's present shape.
    void Arrange();

    engine::Engine& engine_;
    Fonts fonts_;
    Actions actions_;
    PickerLayout::Frame frame_;
    engine::Handle<engine::GameObject> root_;
    engine::Handle<engine::GameObject> title_;
    engine::Handle<engine::GameObject> pageLabel_;
    engine::Handle<engine::GameObject> cancel_;
    engine::Handle<engine::GameObject> previous_;
    engine::Handle<engine::GameObject> next_;
    std::vector<Cell> cells_;
    engine::Vector2 arrangedFor_;
    int page_ = 0;
};

}  // namespace platform
