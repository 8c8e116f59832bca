#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/screens/LandingController.h"
#include "app/screens/RecentThumb.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "tests/app/screens/EntryWorld.h"

namespace entry_test {

// A plain landing screen wired as the app's is: the options are the recent photos' row
// (thumbnails made from an inactive template kept in the scene) and, last, the gallery
// choice; the about button sits apart.
inline void BuildLandingTestScene(engine::Scene& scene) {
    engine::GameObject* root = AddCanvas(scene, "LandingScreen");
    auto* landing = root->AddComponent<app::LandingController>();

    engine::GameObject* options = AddElement("options", *root, {1080, 1400});
    engine::GameObject* recents = AddElement("recents", *options, {1080, 400}, {0, 300});
    recents->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 20.0f;
    AddButton("HandleSelectPhoto", *options, {360, 360}, {0, -300})
        ->onClick.AddPersistentListener(landing, "HandleSelectPhoto");
    landing->options = options->GetComponent<engine::RectTransform>();
    landing->recentsContainer = recents->GetComponent<engine::RectTransform>();
    landing->aboutButton = AddButton("aboutButton", *root, {200, 200}, {400, -800});

    engine::GameObject* thumb = AddElement("recentThumb", *root, {320, 320});
    auto* recent = thumb->AddComponent<app::RecentThumb>();
    thumb->AddComponent<engine::RawImage>();
    thumb->AddComponent<engine::Button>()->onClick.AddPersistentListener(recent, "HandleClick");
    thumb->SetActive(false);
    landing->recentThumbTemplate = thumb;
}

// A PNG of that size, written under folder; returns its path.
inline std::string WritePhoto(const std::filesystem::path& folder, const std::string& name,
                              int width, int height) {
    auto texture = engine::Texture::Create(width, height).Value();
    texture->Fill({200, 120, 40, 255});
    const std::filesystem::path path = folder / name;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(engine::Files::Write(path, texture->EncodeToPNG().Value()).Ok());
    return path.string();
}

}  // namespace entry_test
