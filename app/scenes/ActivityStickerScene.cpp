#include <string>
#include <tuple>

#include "app/scenes/ActivitySceneParts.h"
#include "app/scenes/StickerCatalog.h"
#include "app/stickers/StickerDragDrop.h"
#include "app/stickers/StickerMenuControl.h"
#include "app/stickers/selectSticker.h"
#include "engine/core/Log.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace app::activity_scene {

using namespace scene_parts;

namespace {

// Four stickers a page at toddler size, the page arrows beside the strip's window.
constexpr int kItemsPerPage = 4;
constexpr float kItemPitch = 205.0f;
constexpr float kItemSize = 190.0f;
constexpr float kPageWidth = kItemPitch * kItemsPerPage;
constexpr float kStripY = 60.0f;

std::string NumberedName(const std::string& name, int number) {
    return number == 1 ? name : name + "_" + std::to_string(number);
}

// A menu item: the sticker's image, lifted by a long press and placed by a tap.
GameObject* AddItem(GameObject& strip, const std::string& name, const std::string& sprite,
                    Vector2 size, float x, ActivityController& c) {
    std::shared_ptr<engine::Sprite> art = Sprite(sprite);
    if (!art) {
        engine::Log::Warning("Sticker left out of its menu: " + name);
        return nullptr;
    }
    GameObject& item = AddElement(strip, name, size, {x, 0}, {0.0f, 0.5f});
    auto* image = item.AddComponent<engine::UiImage>();
    image->sprite = art;
    image->preserveAspect = true;
    item.AddComponent<StickerDragDrop>();
    auto* select = item.AddComponent<selectSticker>();
    select->_activity = &c;
    select->stickerTemplate = &item;
    Bind(*item.AddComponent<engine::Button>(), *select, "TaskOnClick");
    return &item;
}

// A strip of items in a window that shows one page of them.
GameObject& AddStrip(GameObject& parent, Vector2 window, int items) {
    GameObject& view = AddElement(parent, "stickerWindow", window, {0, kStripY});
    view.AddComponent<engine::Mask>()->showMaskGraphic = false;
    const float pages = static_cast<float>((items + kItemsPerPage - 1) / kItemsPerPage);
    GameObject& strip =
        AddElement(view, "stickerStrip", {pages * kPageWidth, window.y}, {0, 0}, {0.0f, 0.5f});
    // The strip's left edge sits on the window's: offset 0 shows the first page.
    strip.GetComponent<engine::RectTransform>()->SetPivot({0.0f, 0.5f});
    return strip;
}

void AddPage(GameObject& pages, const sticker_catalog::Category& category, int number,
             ActivityController& c) {
    GameObject& page = AddStretched(pages, "stickerPage" + std::to_string(number));
    auto* menu = page.AddComponent<StickerMenuControl>();
    menu->_activity = &c;
    menu->swipeDelta = kPageWidth;
    GameObject& strip =
        AddStrip(page, {kPageWidth, kItemSize + 30.0f}, static_cast<int>(category.stickers.size()));
    menu->_itemsContainer = strip.GetComponent<engine::RectTransform>();
    float x = kItemPitch * 0.5f;
    for (std::string_view name : category.stickers) {
        const std::string sprite =
            "stickers/" + std::string(category.folder) + "/" + std::string(name);
        if (AddItem(strip, std::string(name), sprite, {kItemSize, kItemSize}, x, c))
            x += kItemPitch;
    }
    const Vector2 arrow{kTouchTarget, kTouchTarget};
    Bind(AddButton(page, NumberedName("PrevSection", number), "page_left", arrow,
                   {-(kPageWidth + kTouchTarget) * 0.5f - 4.0f, kStripY}),
         *menu, "PrevSection");
    Bind(AddButton(page, NumberedName("NextSection", number), "page_right", arrow,
                   {(kPageWidth + kTouchTarget) * 0.5f + 4.0f, kStripY}),
         *menu, "NextSection");
}

void AddCategoryButtons(OrientationLayout& layout, ActivityController& c) {
    GameObject& tabs = Hidden(
        Wide(layout,
             AddElement(layout.gameObject(), "stickerCategoryMenu", {1080, 170}, {0, 640}, kBottom),
             InColumn({0, 455}, {1080, 170}, 0.0f)));
    c.stickerCategoryMenu = &tabs;
    for (int i = 0; i < 4; ++i) {
        const auto& category = sticker_catalog::kCategories[static_cast<std::size_t>(i)];
        Bind(AddButton(tabs, NumberedName("DoStickerMode", i + 1), std::string(category.tab),
                       {150, 150}, {-330.0f + 220.0f * static_cast<float>(i), 0}),
             c, "DoStickerMode", std::any(i + 1));
    }
}

}  // namespace

// On wide screens the tabs, the strip and the menu's controls stack tighter, under the
// activity menu's words.
void AddStickerMenus(OrientationLayout& layout, ActivityController& c) {
    GameObject& canvas = layout.gameObject();
    c.stickerBG = &Hidden(
        Wide(layout,
             SpanWidth(AddImage(AddElement(canvas, "stickerBG", {1080, 780}, {0, 390}, kBottom),
                                "panel", true),
                       0.0f, 0, 0),
             InColumn({0, 270}, {1080, 540}, 0.0f)));
    AddCategoryButtons(layout, c);
    GameObject& menu =
        Hidden(Wide(layout, AddElement(canvas, "stickerMenu", {1080, 480}, {0, 300}, kBottom),
                    InColumn({0, 200}, {1080, 480}, 0.0f)));
    c.stickerMenu = &menu;
    // Child 0 holds the menu's own controls, child 1 the pages in category order.
    GameObject& controls = AddStretched(menu, "stickerMenuControls");
    for (const auto& [name, sprite, x] : {std::tuple{"CancelStickerMenu", "pen", -400.0f},
                                          std::tuple{"CloseStickers", "close", 400.0f}}) {
        engine::Button& button =
            Bind(AddButton(controls, name, sprite, {140, 140}, {x, -160}), c, name);
        Wide(layout, button.gameObject(), Placement::At({x, -125}, {140, 140}));
    }
    GameObject& pages = AddStretched(menu, "stickerPages");
    for (int i = 0; i < 4; ++i)
        AddPage(pages, sticker_catalog::kCategories[static_cast<std::size_t>(i)], i + 1, c);
    // Drawn after the photo's content, so it lies above every placed sticker; a sticker let go
    // over it is thrown away.
    c.trashcan = &Hidden(Wide(
        layout, AddImage(AddElement(canvas, "trashcan", {200, 230}, {0, 190}, kBottom), "trash"),
        InColumn({0, 190}, {200, 230}, 0.0f)));
}

}  // namespace app::activity_scene
