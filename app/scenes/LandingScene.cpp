#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneParts.h"
#include "app/scenes/SlicedSprite.h"
#include "app/screens/LandingController.h"
#include "app/screens/RecentThumb.h"
#include "app/shell/OrientationLayout.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace app {

namespace {

using namespace scene_parts;
using engine::GameObject;

// Shown only when there are recent photos, under the gallery choice: a heading over a row of
// up to three thumbnails. Three landscape thumbnails with their frames are wider than the
// screen at full size, so the row is drawn smaller; the thumbnails keep their own sizes.
GameObject& AddRecentPhotos(OrientationLayout& layout, GameObject& options,
                            LandingController& landing) {
    constexpr float kRowScale = 0.85f;
    GameObject& group = Wide(layout, AddElement(options, "recentPhotos", {1080, 520}, {0, -470}),
                             Placement::At({0, 0}, {1000, 520}));
    AddText(AddElement(group, "RecentPhotosTitle", {960, 100}, {0, 200}), "Or play again with", 56);
    GameObject& row = AddElement(group, "recentsContainer", {1140, 380}, {0, -40});
    row.transform().SetLocalScale({kRowScale, kRowScale, 1.0f});
    row.AddComponent<engine::HorizontalLayoutGroup>()->spacing = 64.0f;
    landing.recentsContainer = row.GetComponent<engine::RectTransform>();
    return group;
}

// Always shown, in the middle of the screen: the big gallery button with its label.
void AddGalleryChoice(OrientationLayout& layout, GameObject& options, LandingController& landing) {
    GameObject& choice = Wide(layout, AddElement(options, "galleryChoice", {1080, 560}, {0, 170}),
                              Placement::At({0, 0}, {700, 560}));
    AddButton(choice, "HandleSelectPhoto", "gallery", {360, 360}, {0, 60})
        .onClick.AddPersistentListener(&landing, "HandleSelectPhoto");
    AddText(AddElement(choice, "GalleryLabel", {960, 110}, {0, -190}), "Photo gallery", 64);
}

// The frame's ring sits over the photo's edge; its 48-pixel corners keep their size.
void AddThumbFrame(GameObject& thumb) {
    constexpr float kFrameBorder = 48.0f;
    constexpr float kOverhang = 26.0f;
    GameObject& frame = AddStretched(thumb, "frame");
    frame.GetComponent<engine::RectTransform>()->SetSizeDelta({2 * kOverhang, 2 * kOverhang});
    auto* image = frame.AddComponent<engine::UiImage>();
    image->sprite = SlicedSprite("thumb_frame", kFrameBorder);
    image->type = engine::ImageType::Sliced;
    image->raycastTarget = false;
}

// The thumbnail template stays in the scene, inactive; the controller shows its copies.
GameObject& AddThumbTemplate(GameObject& canvas) {
    GameObject& thumb = AddElement(canvas, "recentThumb", {320, 240}, {0, 0});
    auto* recent = thumb.AddComponent<RecentThumb>();
    thumb.AddComponent<engine::RawImage>();
    thumb.AddComponent<engine::Button>()->onClick.AddPersistentListener(recent, "HandleClick");
    AddThumbFrame(thumb);
    thumb.SetActive(false);
    return thumb;
}

}  // namespace

void BuildLandingScene(engine::Scene& scene) {
    OrientationLayout& layout = AddOrientedCanvas(scene, "LandingCanvas", 0);
    GameObject& canvas = layout.gameObject();
    auto* landing = canvas.AddComponent<LandingController>();
    Wide(layout,
         AddText(AddElement(canvas, "Title", {960, 160}, {0, 590}), "Pick a photo to play with", 80)
             .gameObject(),
         Placement::At({0, 270}, {1400, 140}));

    // Wide screens put the choices side by side, the gallery alone in the middle.
    GameObject& options = Wide(layout, AddStretched(canvas, "options"),
                               Placement::Span({0, 0}, {1, 1}, {0, -330}, {0, -135}));
    auto* row = options.AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 100.0f;
    layout.EnableWhenWide(*row);
    AddRecentPhotos(layout, options, *landing);
    AddGalleryChoice(layout, options, *landing);
    landing->options = options.GetComponent<engine::RectTransform>();

    landing->aboutButton = &AddButton(canvas, "aboutButton", "about", {170, 170}, {-400, -800});
    Wide(layout, landing->aboutButton->gameObject(), Placement::At({130, 130}, {170, 170}, {0, 0}));
    landing->recentThumbTemplate = &AddThumbTemplate(canvas);
}

}  // namespace app
