/*
 * Draws a modal grid of photos from engine UI objects and passes taps to the two callbacks it was
 * given. The constructor builds the lasting objects; Arrange computes frame_ from the screen size,
 * places them and ends in ShowPage, which decides what is visible. ShowChoices makes one cell per
 * photo, and ShowThumbnail and ShowBroken fill cells later by index. Page counts come from frame_,
 * so Arrange must run before they mean anything. The scene owns the objects; the handles held here
 * read as null once an object is gone.
 */
#include "platform/gallery/GalleryPicker.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace platform {
namespace {

namespace Layout = PickerLayout;

// The app's cream and ink: dark text on the cream background is far above 4.5:1.
constexpr engine::Color kCream = engine::Color::FromBytes(255, 248, 236);
constexpr engine::Color kInk = engine::Color::FromBytes(59, 42, 74);
// Behind a thumbnail until it arrives, and behind a placeholder.
constexpr engine::Color kCellBack = engine::Color::FromBytes(237, 230, 218);
constexpr const char* kThumbnailName = "Thumbnail";
constexpr const char* kBrokenName = "Broken";
constexpr float kBrokenIcon = 0.55f;  // of the cell's side

std::shared_ptr<engine::Sprite> Sprite(engine::Engine& engine, const std::string& name) {
    return engine.GetService<engine::Resources>().LoadSprite("sprites/" + name);
}

// Adds a RectTransform on the first call and reuses it afterwards, so Arrange can call this again
// on the same objects. Anchors stay as they are; callers set them through the returned rect.
engine::RectTransform* Place(engine::GameObject& object, engine::Vector2 centre,
                             engine::Vector2 size) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect)
        rect = object.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(centre);
    return rect;
}

// With the anchors on the parent's opposite corners, the size is a difference from the parent's,
// so zero means exactly as large, and later changes of the parent are followed.
void StretchOverParent(engine::GameObject& object) {
    auto* rect = Place(object, {}, {});
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
}

engine::GameObject* AddChild(engine::GameObject& parent, std::string name) {
    return engine::GameObject::Create(std::move(name), &parent.transform());
}

// Looks at direct children and returns the first of that name, or null. Arrange uses the result
// for "Label" unchecked, so the name given in BuildFrame must match the one looked up there.
engine::GameObject* FindChild(engine::GameObject& parent, std::string_view name) {
    for (const auto& child : parent.children()) {
        if (child->name() == name)
            return child.get();
    }
    return nullptr;
}

engine::Text& AddLabel(engine::GameObject& object, std::string label, int fontSize,
                       const GalleryPicker::Fonts& fonts, bool bold) {
    auto* text = object.AddComponent<engine::Text>();
    text->text = std::move(label);
    text->fontPath = bold ? fonts.bold : fonts.regular;
    text->fontSize = fontSize;
    text->bold = bold;
    text->alignment = engine::TextAlignment::MiddleCenter;
    text->color = kInk;
    // The label lies over its button; as a raycast target it would take the tap meant for the
    // button.
    text->raycastTarget = false;
    return *text;
}

engine::Vector2 ScreenSize(engine::Engine& engine) {
    const auto& screen = engine.GetService<engine::Screen>();
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

// Arranges the picker again when the screen changes shape (a window resized or turned).
class PickerScreenWatch : public engine::Component {
    ENGINE_COMPONENT(PickerScreenWatch)

  public:
    std::function<void()> onScreenChanged;

  protected:
    void Update() override {
        if (onScreenChanged)
            onScreenChanged();
    }
};

}  // namespace

GalleryPicker::GalleryPicker(engine::Engine& engine, Fonts fonts, Actions actions)
    : engine_(engine), fonts_(std::move(fonts)), actions_(std::move(actions)) {
    BuildFrame();
}

GalleryPicker::~GalleryPicker() {
    if (engine::GameObject* root = root_.Get()) {
        // The root goes at the end of the frame; its watch must not call back before that.
        if (auto* watch = root->GetComponent<PickerScreenWatch>())
            watch->onScreenChanged = nullptr;
        engine_.Destroy(root);
    }
}

void GalleryPicker::BuildFrame() {
    engine::GameObject* root = engine_.scenes().EnsureActiveScene().CreateRoot("GalleryPicker");
    root_ = root;
    root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->screenMatchMode = engine::ScreenMatchMode::Expand;
    root->AddComponent<PickerScreenWatch>()->onScreenChanged = [this] {
        // This runs on each Update, but Arrange stores the new size in arrangedFor_, so the layout
        // is redone once per change of size.
        if (ScreenSize(engine_) != arrangedFor_)
            Arrange();
    };

    // The backdrop takes every touch, so nothing of the app underneath reacts.
    engine::GameObject* backdrop = AddChild(*root, "GalleryBackdrop");
    StretchOverParent(*backdrop);
    backdrop->AddComponent<engine::UiImage>()->color = kCream;

    title_ = AddChild(*root, "GalleryTitle");
    // The label sizes 72, 40 and 56 in this method last until its closing Arrange call, which sets
    // the font sizes from frame_.
    AddLabel(*title_, "Photos", 72, fonts_, true);
    pageLabel_ = AddChild(*root, "GalleryPage");
    AddLabel(*pageLabel_, "", 40, fonts_, false);

    cancel_ = AddButton(*root, "GalleryCancel", "panel", [cancel = actions_.cancel] { cancel(); });
    cancel_->GetComponent<engine::UiImage>()->type = engine::ImageType::Sliced;
    engine::GameObject* cancelLabel = AddChild(*cancel_, "Label");
    StretchOverParent(*cancelLabel);
    AddLabel(*cancelLabel, "Cancel", 56, fonts_, true);
    previous_ = AddButton(*root, "GalleryPrevious", "arrow_left", [this] { ShowPage(page_ - 1); });
    next_ = AddButton(*root, "GalleryNext", "arrow_right", [this] { ShowPage(page_ + 1); });
    Arrange();
}

engine::GameObject* GalleryPicker::AddButton(engine::GameObject& parent, std::string name,
                                             const std::string& sprite,
                                             std::function<void()> onClick) {
    engine::GameObject* object = AddChild(parent, std::move(name));
    object->AddComponent<engine::RectTransform>();
    auto* image = object->AddComponent<engine::UiImage>();
    if (!sprite.empty())
        image->sprite = Sprite(engine_, sprite);
    image->preserveAspect = true;
    (void)object->AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
    return object;
}

void GalleryPicker::Arrange() {
    engine::GameObject* root = root_.Get();
    if (!root)
        return;
    arrangedFor_ = ScreenSize(engine_);
    auto* scaler = root->GetComponent<engine::CanvasScaler>();
    // The reference must be set before ScaleFor, whose scale depends on it. Dividing pixels by the
    // scale gives canvas units: at a scale of 0.5, a 1080 by 1920 screen is 2160 by 3840 units.
    scaler->referenceResolution =
        Layout::IsWide(arrangedFor_) ? Layout::kWideReference : Layout::kTallReference;
    const engine::Vector2 canvas = arrangedFor_ / scaler->ScaleFor(arrangedFor_);
    root->GetComponent<engine::Canvas>()->PlaceRoot();
    frame_ = Layout::FrameFor(canvas);

    Place(*title_, frame_.titleCentre, frame_.titleSize);
    title_->GetComponent<engine::Text>()->fontSize = frame_.titleFontSize;
    Place(*pageLabel_, frame_.pageLabelCentre, frame_.pageLabelSize);
    pageLabel_->GetComponent<engine::Text>()->fontSize = frame_.labelFontSize;
    Place(*cancel_, frame_.cancelCentre, frame_.cancelSize);
    FindChild(*cancel_, "Label")->GetComponent<engine::Text>()->fontSize = frame_.buttonFontSize;
    Place(*previous_, frame_.previousCentre, frame_.pageButtonSize);
    Place(*next_, frame_.nextCentre, frame_.pageButtonSize);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (engine::GameObject* cell = cells_[i].button.Get()) {
            const engine::Vector2 side{frame_.cellSide, frame_.cellSide};
            Place(*cell, frame_.CellCentre(i), side);
            if (engine::GameObject* broken = FindChild(*cell, kBrokenName))
                Place(*broken, {0.0f, 0.0f}, side * kBrokenIcon);
        }
    }
    // A new shape can change how many cells fit on a page, so the old page may no longer exist.
    // With page_ at 2 and two pages left after turning, ShowPage clamps to 1 and shows "Page 2 of
    // 2".
    ShowPage(page_);
}

// New cells are made without a position; the closing Arrange places them and, through ShowPage,
// hides those beyond the first page. page_ is therefore reset before that call.
void GalleryPicker::ShowChoices(std::size_t count, const std::string& title) {
    engine::GameObject* root = root_.Get();
    if (!root)
        return;
    for (Cell& cell : cells_) {
        if (engine::GameObject* old = cell.button.Get())
            engine_.Destroy(old);
    }
    cells_.clear();
    title_->GetComponent<engine::Text>()->text = title;
    for (std::size_t i = 0; i < count; ++i)
        MakeCell(i);
    page_ = 0;
    Arrange();
}

// A cell is a button over a plain square; its thumbnail and the rounded frame go on top.
void GalleryPicker::MakeCell(std::size_t index) {
    // The button keeps the photo's position in the whole list, not on its page: with 9 cells to a
    // page, the first cell of the second page calls choose(9). It equals the position in cells_
    // because ShowChoices clears the vector and counts from 0.
    engine::GameObject* cell = AddButton(*root_, "GalleryPhoto_" + std::to_string(index), "",
                                         [choose = actions_.choose, index] { choose(index); });
    cell->GetComponent<engine::UiImage>()->color = kCellBack;
    engine::GameObject* thumbnail = AddChild(*cell, kThumbnailName);
    StretchOverParent(*thumbnail);
    thumbnail->AddComponent<engine::RawImage>()->raycastTarget = false;
    thumbnail->SetActive(false);  // until its picture arrives
    engine::GameObject* frame = AddChild(*cell, "Frame");
    StretchOverParent(*frame);
    auto* rounded = frame->AddComponent<engine::UiImage>();
    rounded->sprite = Sprite(engine_, "picker_frame");
    rounded->type = engine::ImageType::Sliced;
    rounded->raycastTarget = false;
    cells_.push_back({cell, nullptr, false});
}

// An index past the end, a cell that is gone or a null texture is ignored. An index in range is
// taken to mean the present list, so the caller must drop results that belong to an earlier one.
void GalleryPicker::ShowThumbnail(std::size_t index, std::shared_ptr<engine::Texture> texture) {
    engine::GameObject* cell = index < cells_.size() ? cells_[index].button.Get() : nullptr;
    engine::GameObject* thumbnail = cell ? FindChild(*cell, kThumbnailName) : nullptr;
    if (!thumbnail || !texture)
        return;
    auto* image = thumbnail->GetComponent<engine::RawImage>();
    // A square crop avoids distortion: a 320 by 240 thumbnail shows its middle 240 columns, three
    // quarters of its width.
    image->uvRect = Layout::CentreCropUv(
        {static_cast<float>(texture->width()), static_cast<float>(texture->height())}, {1, 1});
    image->texture = texture;
    cells_[index].thumbnail = std::move(texture);
    thumbnail->SetActive(true);
}

void GalleryPicker::ShowBroken(std::size_t index) {
    engine::GameObject* cell = index < cells_.size() ? cells_[index].button.Get() : nullptr;
    if (!cell || cells_[index].broken)
        return;
    // The flag makes a second call return early; otherwise another icon and label would be added
    // over the first.
    cells_[index].broken = true;
    auto* button = cell->GetComponent<engine::Button>();
    button->interactable = false;
    button->SetEnabled(false);
    if (engine::GameObject* thumbnail = FindChild(*cell, kThumbnailName))
        thumbnail->SetActive(false);
    engine::GameObject* broken = AddChild(*cell, kBrokenName);
    // The icon takes 0.55 of the side, so 110 units in a cell of 200. Arrange repeats this sum
    // after a resize, and the two must agree.
    const engine::Vector2 side{frame_.cellSide, frame_.cellSide};
    Place(*broken, {0.0f, 0.0f}, side * kBrokenIcon);
    auto* icon = broken->AddComponent<engine::UiImage>();
    icon->sprite = Sprite(engine_, "picker_broken");
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    engine::GameObject* label = AddChild(*broken, "Label");
    auto* rect = Place(*label, {0.0f, 0.0f}, {frame_.cellSide, 70.0f});
    rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect->SetAnchoredPosition({0.0f, -20.0f});
    AddLabel(*label, kBrokenLabel, frame_.labelFontSize, fonts_, true);
}

int GalleryPicker::pageCount() const {
    return frame_.PageCount(cells_.size());
}

void GalleryPicker::ShowPage(int page) {
    // std::clamp needs an upper bound of at least 0, so PageCount has to return 1 or more even
    // without cells, as when BuildFrame first arranges the picker. The clamp lets the arrows pass
    // page_ - 1 or page_ + 1 unchecked.
    page_ = std::clamp(page, 0, pageCount() - 1);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (engine::GameObject* cell = cells_[i].button.Get())
            cell->SetActive(frame_.PageOf(i) == page_);
    }
    if (engine::GameObject* previous = previous_.Get())
        previous->SetActive(page_ > 0);
    if (engine::GameObject* next = next_.Get())
        next->SetActive(page_ + 1 < pageCount());
    if (engine::GameObject* label = pageLabel_.Get()) {
        label->SetActive(pageCount() > 1);
        label->GetComponent<engine::Text>()->text =
            "Page " + std::to_string(page_ + 1) + " of " + std::to_string(pageCount());
    }
}

}  // namespace platform
