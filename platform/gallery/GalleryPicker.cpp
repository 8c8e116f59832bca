#include "platform/gallery/GalleryPicker.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/storage/DataPaths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "platform/gallery/PickerLayout.h"

namespace platform {
namespace {

namespace Layout = PickerLayout;

constexpr engine::Color kBackdrop{0.12f, 0.12f, 0.16f, 1.0f};
constexpr engine::Color kCell{0.32f, 0.32f, 0.38f, 1.0f};
constexpr engine::Color kButton{0.96f, 0.62f, 0.16f, 1.0f};
constexpr const char* kThumbnailName = "Thumbnail";

std::string FontPath() {
    return (engine::DataPaths::Instance().InstallationDataPath() / "fonts" / "Andika-Bold.ttf")
        .string();
}

engine::RectTransform* Place(engine::GameObject& object, engine::Vector2 centre,
                             engine::Vector2 size) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect)
        rect = object.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(centre);
    return rect;
}

void StretchOverParent(engine::GameObject& object) {
    auto* rect = Place(object, {}, {});
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
}

engine::GameObject* AddChild(engine::GameObject& parent, std::string name) {
    return engine::GameObject::Create(std::move(name), &parent.transform());
}

// A canvas whose 1080 × 1920 reference area fits the screen whole: wider screens match the
// height, taller ones the width.
void MakeOverlayCanvas(engine::GameObject& root, engine::Engine& engine) {
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->sortingOrder = GalleryPicker::kSortingOrder;
    auto* scaler = root.AddComponent<engine::CanvasScaler>();
    const auto& screen = engine.GetService<engine::Screen>();
    const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    scaler->matchWidthOrHeight =
        aspect > scaler->referenceResolution.x / scaler->referenceResolution.y ? 1.0f : 0.0f;
}

}  // namespace

GalleryPicker::GalleryPicker(engine::Engine& engine, Actions actions)
    : engine_(engine), actions_(std::move(actions)) {
    BuildFrame();
}

GalleryPicker::~GalleryPicker() {
    if (engine::GameObject* root = root_.Get())
        engine_.Destroy(root);
}

void GalleryPicker::BuildFrame() {
    engine::GameObject* root = engine_.scenes().EnsureActiveScene().CreateRoot("GalleryPicker");
    root_ = root;
    MakeOverlayCanvas(*root, engine_);

    // The backdrop takes every touch, so nothing of the app underneath reacts.
    engine::GameObject* backdrop = AddChild(*root, "GalleryBackdrop");
    StretchOverParent(*backdrop);
    backdrop->AddComponent<engine::UiImage>()->color = kBackdrop;

    engine::GameObject* title = AddChild(*root, "GalleryTitle");
    Place(*title, Layout::kTitleCentre, Layout::kTitleSize);
    auto* text = title->AddComponent<engine::Text>();
    text->text = "Pick a photo";
    text->fontPath = FontPath();
    text->fontSize = Layout::kTitleFontSize;
    text->alignment = engine::TextAlignment::MiddleCenter;
    text->raycastTarget = false;

    AddLabel(*AddButton(*root, "GalleryCancel", Layout::kCancelCentre, Layout::kCancelSize,
                        [cancel = actions_.cancel] { cancel(); }),
             "Cancel", Layout::kButtonFontSize);
    previous_ = AddButton(*root, "GalleryPrevious", Layout::kPreviousCentre,
                          Layout::kPageButtonSize, [this] { ShowPage(page_ - 1); });
    AddLabel(*previous_, "<", Layout::kButtonFontSize);
    next_ = AddButton(*root, "GalleryNext", Layout::kNextCentre, Layout::kPageButtonSize,
                      [this] { ShowPage(page_ + 1); });
    AddLabel(*next_, ">", Layout::kButtonFontSize);
    ShowPage(0);
}

engine::GameObject* GalleryPicker::AddButton(engine::GameObject& parent, std::string name,
                                             engine::Vector2 centre, engine::Vector2 size,
                                             std::function<void()> onClick) {
    engine::GameObject* object = AddChild(parent, std::move(name));
    Place(*object, centre, size);
    object->AddComponent<engine::UiImage>()->color = kButton;
    (void)object->AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
    return object;
}

void GalleryPicker::AddLabel(engine::GameObject& parent, std::string label, int fontSize) {
    engine::GameObject* object = AddChild(parent, "Label");
    StretchOverParent(*object);
    auto* text = object->AddComponent<engine::Text>();
    text->text = std::move(label);
    text->fontPath = FontPath();
    text->fontSize = fontSize;
    text->bold = true;
    text->alignment = engine::TextAlignment::MiddleCenter;
    text->color = engine::Color::White();
    text->raycastTarget = false;
}

void GalleryPicker::ShowChoices(std::size_t count) {
    engine::GameObject* root = root_.Get();
    if (!root)
        return;
    for (auto& photo : photos_) {
        if (engine::GameObject* old = photo.Get())
            engine_.Destroy(old);
    }
    photos_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        engine::GameObject* cell = AddButton(
            *root, "GalleryPhoto_" + std::to_string(i), Layout::CellCentre(i),
            {Layout::kCellSide, Layout::kCellSide}, [choose = actions_.choose, i] { choose(i); });
        cell->GetComponent<engine::UiImage>()->color = kCell;
        engine::GameObject* thumbnail = AddChild(*cell, kThumbnailName);
        Place(*thumbnail, {}, {Layout::kThumbnailBox, Layout::kThumbnailBox});
        auto* image = thumbnail->AddComponent<engine::RawImage>();
        image->raycastTarget = false;
        thumbnail->SetActive(false);  // until its picture arrives
        photos_.emplace_back(cell);
    }
    ShowPage(0);
}

void GalleryPicker::ShowThumbnail(std::size_t index, std::shared_ptr<engine::Texture> texture) {
    engine::GameObject* cell = index < photos_.size() ? photos_[index].Get() : nullptr;
    if (!cell || !texture)
        return;
    for (const auto& child : cell->children()) {
        if (child->name() != kThumbnailName)
            continue;
        const engine::Vector2 size{static_cast<float>(texture->width()),
                                   static_cast<float>(texture->height())};
        Place(*child, {}, Layout::FitInside(size, {Layout::kThumbnailBox, Layout::kThumbnailBox}));
        child->GetComponent<engine::RawImage>()->texture = std::move(texture);
        child->SetActive(true);
        return;
    }
}

int GalleryPicker::pageCount() const {
    return Layout::PageCount(photos_.size());
}

void GalleryPicker::ShowPage(int page) {
    page_ = std::clamp(page, 0, pageCount() - 1);
    for (std::size_t i = 0; i < photos_.size(); ++i) {
        if (engine::GameObject* cell = photos_[i].Get())
            cell->SetActive(Layout::PageOf(i) == page_);
    }
    if (engine::GameObject* previous = previous_.Get())
        previous->SetActive(page_ > 0);
    if (engine::GameObject* next = next_.Get())
        next->SetActive(page_ + 1 < pageCount());
}

}  // namespace platform
