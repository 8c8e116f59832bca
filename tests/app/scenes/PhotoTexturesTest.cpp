// Ten photos picked one after the other through the gallery, each opening the activity and
// going home again, in the app's own scenes: the photos played with before are released, and
// the textures alive do not grow with the picks.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/MainController.h"
#include "app/shell/MainModel.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/storage/ImageCodec.h"
#include "platform/gallery/GalleryBridge.h"
#include "tests/app/scenes/ActivitySceneWorld.h"
#include "tests/app/scenes/RunUntilModule.h"

namespace {

// Notes every texture it is given to draw, without holding it, so that a test can count those
// still alive; draws as the activity tests' backend does.
class TextureCensus final : public engine::RenderBackend {
  public:
    void Draw(const engine::DrawList& list, engine::RenderTexture* target) override {
        for (const engine::DrawQuad& quad : list.quads) {
            if (quad.texture)
                seen_.try_emplace(quad.texture->id(), quad.texture);
        }
        drawer_.Draw(list, target);
    }
    engine::Status ReadPixels(engine::RenderTexture* source, const engine::Rect& rect,
                              engine::Texture& dest, int destX, int destY) override {
        return drawer_.ReadPixels(source, rect, dest, destX, destY);
    }
    void Present() override {}
    void Release(std::uint64_t textureId) override { drawer_.Release(textureId); }

    int Alive() const {
        int alive = 0;
        for (const auto& [id, texture] : seen_)
            alive += texture.expired() ? 0 : 1;
        return alive;
    }

  private:
    std::map<std::uint64_t, std::weak_ptr<const engine::TextureSource>> seen_;
    activity_scene_test::TargetsOnlyBackend drawer_;
};

// The app's scenes as the activity tests have them, drawn through the census.
class PhotoTexturesTest : public activity_scene_test::ActivitySceneWorld {
  protected:
    static constexpr int kPicks = 10;

    PhotoTexturesTest() {
        std::filesystem::create_directories(data / "gallery");
        auto& screen = h.engine().GetService<engine::Screen>();
        screen.width = 1080;
        screen.height = 1920;
        h.engine().GetService<engine::RenderPipeline>().SetBackend(&census);
    }
    ~PhotoTexturesTest() override {
        h.engine().GetService<engine::RenderPipeline>().SetBackend(nullptr);
    }

    // A small photo of its own colour in the gallery folder.
    std::filesystem::path WritePhoto(int index) {
        engine::Image image = engine::Image::Blank(64, 48);
        for (std::size_t i = 0; i < image.pixels.size(); i += 4)
            image.pixels[i] = static_cast<std::uint8_t>(20 * index);
        const auto path = data / "gallery" / ("photo" + std::to_string(index) + ".png");
        EXPECT_TRUE(engine::Files::Write(path, engine::EncodePng(image).Value()).Ok());
        return path;
    }
    bool ChangeTo(app::AppMode mode, const char* scene) {
        app::MainController::Instance->LoadSceneForMode(mode);
        const bool arrived = app_scenes_test::RunUntilModule(h, scene);
        StepSettled();
        return arrived;
    }
    // Drawn a few times, with what the gallery worker decodes for the screen (the recent
    // thumbnails) arrived however busy the machine is.
    void StepSettled() {
        for (int i = 0; i < 3; ++i) {
            gallery().WaitUntilIdle();
            h.Step();
        }
    }

    TextureCensus census;
};

TEST_F(PhotoTexturesTest, PhotosPlayedWithBeforeGoAndTheTextureCountStaysFlat) {
    h.engine().scenes().LoadSceneNow("MainScene", engine::LoadSceneMode::Single);
    ASSERT_TRUE(app_scenes_test::RunUntilModule(h, "Start"));
    ASSERT_TRUE(ChangeTo(app::AppMode::LANDING, "Landing"));
    std::vector<int> aliveAtSweep;
    engine::ScopedConnection sweeper =
        h.engine().AddAssetSweeper([&] { aliveAtSweep.push_back(census.Alive()); });

    std::vector<std::weak_ptr<engine::Texture>> photos;
    std::vector<int> aliveInActivity;
    std::vector<int> aliveInLanding;
    for (int pick = 0; pick < kPicks; ++pick) {
        SCOPED_TRACE("pick " + std::to_string(pick + 1));
        gallery().PickFile(WritePhoto(pick));
        ASSERT_TRUE(app_scenes_test::RunUntilModule(h, "Activity"));
        StepSettled();
        photos.push_back(app::MainModel::Instance().ActivePhoto());
        ASSERT_FALSE(photos.back().expired());
        aliveInActivity.push_back(census.Alive());
        ASSERT_TRUE(ChangeTo(app::AppMode::LANDING, "Landing"));
        aliveInLanding.push_back(census.Alive());
        for (std::size_t earlier = 0; earlier + 1 < photos.size(); ++earlier)
            EXPECT_TRUE(photos[earlier].expired()) << "the photo of pick " << earlier + 1;
    }
    // The landing screen shows up to three recent photos, so the counts settle by the third.
    for (const std::vector<int>* counts : {&aliveInActivity, &aliveInLanding}) {
        for (std::size_t pick = 3; pick < counts->size(); ++pick)
            EXPECT_EQ((*counts)[pick], (*counts)[2]) << "pick " << pick + 1;
    }
    ASSERT_EQ(aliveAtSweep.size(), 2u * kPicks) << "one sweep per module change";
    for (std::size_t sweep = 6; sweep < aliveAtSweep.size(); ++sweep)
        EXPECT_EQ(aliveAtSweep[sweep], aliveAtSweep[sweep % 2 + 4]) << "sweep " << sweep + 1;
}

}  // namespace
