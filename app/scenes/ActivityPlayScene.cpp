/*
 * Builds the hide-and-seek part of the activity screen, and the sparkle and confetti effects. The
 * panels start hidden and are stored in the activity controller, and their buttons call it by
 * method name: the introduction leads to the choice of things, the hand-over panel to the search,
 * and the last panel to another round or the end. Tapping a thing in the menu goes to that item's
 * own selection component instead. The order in which the panels are added matters, because it
 * decides which one stands above another.
 */
#include <string>
#include <vector>

#include "app/scenes/ActivitySceneParts.h"
#include "app/scenes/StickerCatalog.h"
#include "app/stickers/PlayStickerMenuControl.h"
#include "app/stickers/StickerDragDrop.h"
#include "app/stickers/selectSticker.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace app::activity_scene {

using namespace scene_parts;

namespace {

// Two rows of three things, large enough for a toddler's finger.
constexpr float kPlayItemSize = 220.0f;
// A pitch of 250 leaves a gap of 30 between items 220 wide.
constexpr float kPlayItemPitch = 250.0f;
constexpr int kPlayItemsPerRow = 3;
// The panels stand below the activity menu's words, over the photo; on wide screens over the
// photo's side, a little smaller, their buttons still a finger wide.
constexpr float kPanelY = -140.0f;
constexpr float kWidePanelY = -130.0f;
constexpr float kWidePanelScale = 0.85f;

// An instruction panel: a picture and one short line for the grown-up and the child.
GameObject& AddInstructionPanel(OrientationLayout& layout, const std::string& name,
                                const std::string& picture, const std::string& line, float y) {
    // Children are placed from the panel's centre. The picture fills 17 to 353 and the text -177.5
    // to 7.5, so the space below, down to the panel's edge at -390, is left for the buttons each
    // caller adds. A button 170 high at -290 spans -375 to -205 and fits.
    GameObject& panel =
        Hidden(AddImage(Wide(layout, AddElement(layout.gameObject(), name, {940, 780}, {0, y}),
                             OnPhotoSide({0, kWidePanelY}, {940, 780}, 0.5f, kWidePanelScale)),
                        "panel", true));
    NoTouch(AddImage(AddElement(panel, name + "Picture", {480, 336}, {0, 185}), picture));
    AddText(AddElement(panel, name + "Text", {860, 185}, {0, -85}), line, 56);
    return panel;
}

void AddPlayMenu(OrientationLayout& layout, ActivityController& c) {
    GameObject& menu = Hidden(Wide(
        layout, AddElement(layout.gameObject(), "playStickerMenu", {1080, 700}, {0, 390}, kBottom),
        InColumn({0, 215}, {1080, 700}, 0.0f)));
    c.playStickerMenu = &menu;
    auto* control = menu.AddComponent<PlayStickerMenuControl>();
    control->_activity = &c;
    GameObject& grid = AddElement(menu, "playStickerStrip",
                                  {kPlayItemPitch * kPlayItemsPerRow, 2 * kPlayItemPitch}, {0, 60});
    control->_itemsContainer = grid.GetComponent<engine::RectTransform>();
    int slot = 0;
    for (std::string_view thing : sticker_catalog::kHideAndSeekThings) {
        const std::string name(thing);
        // Slots fill the upper row from the left, then the lower one: slot 4 gets column 0 and row
        // -0.5, so it stands at (0, -125). There is no third row: a seventh thing would land on
        // top of the fourth, so a longer catalogue needs a new row rule.
        const float column = static_cast<float>(slot % kPlayItemsPerRow) - 1.0f;
        const float row = slot < kPlayItemsPerRow ? 0.5f : -0.5f;
        ++slot;
        GameObject& item = AddElement(grid, name, {kPlayItemSize, kPlayItemSize},
                                      {column * kPlayItemPitch, row * kPlayItemPitch});
        auto* image = item.AddComponent<engine::UiImage>();
        image->sprite = Sprite("play/" + name + "_small");
        image->preserveAspect = true;
        // The two lists grow together, so the same index means the same thing in both. Each name
        // in the catalogue therefore needs two pictures, the plain one and the one ending in
        // "_small".
        control->smallSprites.push_back(image->sprite);
        control->largeSprites.push_back(Sprite("play/" + name));
        item.AddComponent<StickerDragDrop>();
        auto* select = item.AddComponent<selectSticker>();
        select->_activity = &c;
        // The menu item itself serves as the template, so a change to its components here also
        // changes what the selection component is given to work from.
        select->stickerTemplate = &item;
        Bind(*item.AddComponent<engine::Button>(), *select, "TaskOnClick");
    }
    // The close button sits lower in the wide layout, at 240 instead of 300. Its top edge is then
    // at 310, inside the menu's half height of 350, where the upright layout lets it stand out by
    // 20.
    Wide(layout,
         Bind(AddButton(menu, "ClosePlayStickers", "close", {140, 140}, {440, 300}), c,
              "ClosePlayStickers")
             .gameObject(),
         Placement::At({440, 240}, {140, 140}));
}

void AddPlayComplete(OrientationLayout& layout, ActivityController& c) {
    GameObject& done = AddInstructionPanel(layout, "playComplete", "play_complete",
                                           "You found them both!", kPanelY);
    Bind(AddButton(done, "DoPlayMode", "play_again", {170, 170}, {-150, -290}), c, "DoPlayMode");
    Bind(AddButton(done, "ClosePlayComplete", "yes", {170, 170}, {150, -290}), c,
         "ClosePlayComplete");
    c.playComplete = &done;
}

}  // namespace

void AddPlayPanels(OrientationLayout& layout, ActivityController& c) {
    GameObject& canvas = layout.gameObject();
    // Added before the menu and the panels, so it comes first among the siblings made here.
    c.playStickerCanvas = &Hidden(AddStretched(canvas, "playStickerCanvas"));
    AddPlayMenu(layout, c);

    GameObject& intro = AddInstructionPanel(layout, "playModeInstructions", "play_intro",
                                            "Hide and seek! You hide it, I find it.", kPanelY);
    Bind(AddButton(intro, "ShowPlayStickers", "yes", {180, 180}, {0, -300}), c, "ShowPlayStickers");
    c.playModeInstructions = &intro;

    // Shown over the photo while the menu below offers the things to hide.
    GameObject& pick = Hidden(
        AddImage(Wide(layout, AddElement(canvas, "playModeInstructions2", {940, 300}, {0, 100}),
                      OnPhotoSide({0, 0}, {940, 300}, 0.5f, kWidePanelScale)),
                 "panel", true));
    NoTouch(AddImage(AddElement(pick, "playModeInstructions2Picture", {300, 210}, {-300, 0}),
                     "play_hide"));
    AddText(AddElement(pick, "playModeInstructions2Text", {560, 240}, {150, 0}),
            "Pick a thing to hide.", 58);
    c.playModeInstructions2 = &pick;

    // Above the play menu and below where a new thing appears; touches pass through it to the
    // thing being hidden.
    GameObject& prompt = Hidden(NoTouch(
        AddImage(Wide(layout, AddElement(canvas, "playModePrompt", {960, 270}, {0, 860}, kBottom),
                      OnPhotoSide({0, 150}, {960, 270}, 0.0f, kWidePanelScale)),
                 "panel", true)));
    AddText(AddElement(prompt, "playModePromptText", {900, 250}, {0, 0}), "", 48);
    c.playModePrompt = &prompt;

    GameObject& handOver =
        AddInstructionPanel(layout, "playModeInstructions3", "play_handover",
                            "Hidden! Now give the phone to the seeker.", kPanelY);
    engine::Button& seek = Bind(AddButton(handOver, "BeginPlayChat", "yes", {170, 170}, {0, -290}),
                                c, "BeginPlayChat");
    // The listener outlives this function, so it captures a handle by value and not a reference to
    // the local. If the panel has been destroyed by the time of a click, Get returns null and
    // nothing happens. The button thus has two effects: it calls BeginPlayChat and it hides its
    // own panel.
    engine::Handle<GameObject> panel(&handOver);
    seek.onClick.AddListener([panel] {
        if (GameObject* shown = panel.Get())
            shown->SetActive(false);
    });
    c.playModeInstructions3 = &handOver;

    AddPlayComplete(layout, c);
}

void AddParticles(GameObject& canvas, ActivityController& c) {
    GameObject& twinkle = AddElement(canvas, "sparkle", {10, 10}, {0, 0});
    auto* sparkle = twinkle.AddComponent<engine::ParticleSystem>();
    sparkle->sprite = Sprite("sparkle");
    sparkle->duration = 2.5f;
    sparkle->burstCount = 6;
    // Ten a second for 2.5 seconds adds about 25 sparkles to the opening burst of 6, so the effect
    // starts at once and then keeps twinkling.
    sparkle->emissionRate = 10.0f;
    sparkle->startLifetime = 1.2f;
    sparkle->startSpeed = 0.25f;
    sparkle->speedVariation = 0.5f;
    sparkle->startSize = 0.45f;
    sparkle->sizeVariation = 0.4f;
    sparkle->rotationSpeed = 90.0f;
    sparkle->shapeRadius = 0.45f;
    sparkle->startColors = {engine::Color::White(), engine::Color::FromBytes(255, 230, 140)};
    sparkle->seed = 7;
    c.sparkle = &twinkle;

    GameObject& burst = AddElement(canvas, "confetti", {10, 10}, {0, 0});
    auto* confetti = burst.AddComponent<engine::ParticleSystem>();
    confetti->sprite = Sprite("confetti");
    confetti->duration = 0.1f;
    confetti->burstCount = 70;
    // With no steady emission, all 70 pieces come from the burst, and the short duration adds
    // none.
    confetti->emissionRate = 0.0f;
    confetti->startLifetime = 1.8f;
    confetti->startSpeed = 4.5f;
    confetti->speedVariation = 0.5f;
    confetti->startSize = 0.22f;
    confetti->sizeVariation = 0.3f;
    confetti->rotationSpeed = 360.0f;
    confetti->direction = {0.0f, 1.0f};
    confetti->spreadAngle = 140.0f;
    // Pulls the pieces back down within their lifetime: one thrown straight up at 4.5 slows to a
    // stop after about 0.64 seconds, some 1.4 units up, and is about 3.2 units below its start
    // when it vanishes at 1.8 seconds. A change to speed, lifetime or gravity shifts that balance.
    confetti->gravity = {0.0f, -7.0f, 0.0f};
    confetti->startColors = {
        engine::Color::FromBytes(242, 84, 91),   engine::Color::FromBytes(255, 200, 61),
        engine::Color::FromBytes(46, 196, 182),  engine::Color::FromBytes(77, 163, 255),
        engine::Color::FromBytes(142, 108, 239), engine::Color::FromBytes(123, 201, 80)};
    confetti->seed = 11;
    c.confetti = &burst;
}

}  // namespace app::activity_scene
