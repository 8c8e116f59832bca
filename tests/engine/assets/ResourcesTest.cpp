/*
 * Runs the resource loader against real files in a temporary folder and checks what it finds,
 * caches, drops and brings back. Each test writes its files first and then loads them by a path
 * relative to one of two roots: the resources root for sounds and texts, the assets root for
 * pictures. The engine harness supplies the loader, the frames that the sweep and the picture
 * warming need, and the log in which failures are looked up. A recording backend sits behind the
 * render pipeline to show which textures are released. A few tests build a second loader with its
 * default roots to look at the installed data.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderPipeline.h"
#include "engine/storage/Files.h"
#include "engine/storage/ImageCodec.h"
#include "tests/support/EngineHarness.h"

namespace {

namespace fs = std::filesystem;
using engine::Resources;

// Only the releases matter here.
class ReleaseRecorder final : public engine::RenderBackend {
  public:
    void Draw(const engine::DrawList&, engine::RenderTexture*) override {}
    // Reports an error rather than success, since no pixels are ever filled in.
    engine::Status ReadPixels(engine::RenderTexture*, const engine::Rect&, engine::Texture&, int,
                              int) override {
        return engine::Error{"not drawn"};
    }
    void Present() override {}
    // Keeps each id in call order, so a texture released twice would show up twice.
    void Release(std::uint64_t id) override { released.push_back(id); }
    std::vector<std::uint64_t> released;
};

// A resources folder and an assets folder in a fresh temporary directory, with the audio
// fixtures copied in where each test needs them.
class ResourcesTest : public testing::Test {
  protected:
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders. The name of a parameterised test contains a slash, which adds a folder level that
    // create_directories makes as well.
    ResourcesTest()
        : root_(fs::temp_directory_path() /
                ("photoplay-resources-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // A process id can come round again, so leftovers under the same name are cleared first.
        fs::remove_all(root_);
        fs::create_directories(root_ / "assets/resources/VO");
        fs::create_directories(root_ / "assets/sprites");
        resources().SetAssetsRoot(root_ / "assets");
        resources().SetResourcesRoot(root_ / "assets/resources");
        harness_.engine().GetService<engine::RenderPipeline>().SetBackend(&backend_);
    }
    ~ResourcesTest() override {
        // Detached before the members are destroyed, so the pipeline no longer points at the
        // recorder while the harness shuts down.
        harness_.engine().GetService<engine::RenderPipeline>().SetBackend(nullptr);
        fs::remove_all(root_);
    }

    Resources& resources() { return harness_.engine().GetService<Resources>(); }
    // The target is relative to the resources root and its folder must exist. Without an overwrite
    // option copy_file throws if the target is already there.
    void CopyAudio(const std::string& fixture, const std::string& to) {
        fs::copy_file(fs::path(PHOTOPLAY_SOURCE_DIR) / "tests/data/audio" / fixture,
                      root_ / "assets/resources" / to);
    }
    void WriteText(const std::string& to, const std::string& text) {
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on, with the
        // failure recorded.
        ASSERT_TRUE(engine::Files::Write(root_ / "assets/resources" / to, text).Ok());
    }
    // Unlike the two helpers above, this one takes a path relative to the assets root, as the
    // picture loads do.
    void WritePng(const std::string& to, int width, int height) {
        const auto png = engine::EncodePng(engine::Image::Blank(width, height));
        ASSERT_TRUE(png.Ok());
        ASSERT_TRUE(engine::Files::Write(root_ / "assets" / to, png.Value()).Ok());
    }
    // Runs the engine's sweep to its end.
    void Sweep() {
        // The sweep is an operation that runs over frames, so the harness has to step. Five frames
        // are the limit, which makes a sweep that never ends a failure instead of a hang.
        auto operation = harness_.engine().UnloadUnusedAssets();
        for (int i = 0; i < 5 && !operation->IsDone(); ++i)
            harness_.Step();
        ASSERT_TRUE(operation->IsDone());
    }

    fs::path root_;
    // Declared before the harness and so destroyed after it.
    ReleaseRecorder backend_;
    testing_support::EngineHarness harness_;
};

struct ClipCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // fixture, copied as
    // The ogg fixture has 22050 Hz and the wav fixture 8000 Hz, though both last one second, so
    // the length alone could not tell them apart.
    int sampleRate;                                          // tells which file was loaded
};

class ClipLoading : public ResourcesTest, public testing::WithParamInterface<ClipCase> {};

TEST_P(ClipLoading, TriesOggThenWavAndKnowsTheLength) {
    for (const auto& [fixture, to] : GetParam().files)
        CopyAudio(fixture, to);
    // The path carries no extension; the loader tries them itself. The clip is then named after
    // the last part of the path.
    auto clip = resources().LoadAudioClip("VO/app1_menu");
    ASSERT_NE(clip, nullptr) << GetParam().name;
    EXPECT_EQ(clip->SampleRate(), GetParam().sampleRate);
    EXPECT_NEAR(clip->Length(), 1.0, 1e-3);
    EXPECT_EQ(clip->Name(), "app1_menu");
}

// The third case has both files in place and expects 22050, the ogg's rate, which proves the order
// of the search.
INSTANTIATE_TEST_SUITE_P(
    Files, ClipLoading,
    testing::Values(ClipCase{"ogg only", {{"tone_1s.ogg", "VO/app1_menu.ogg"}}, 22050},
                    ClipCase{"wav only", {{"tone_1s.wav", "VO/app1_menu.wav"}}, 8000},
                    ClipCase{
                        "both",
                        {{"tone_1s.ogg", "VO/app1_menu.ogg"}, {"tone_1s.wav", "VO/app1_menu.wav"}},
                        22050}));

TEST_F(ResourcesTest, AMissingClipIsNullWithoutAWarning) {
    EXPECT_EQ(resources().LoadAudioClip("VO/not_there"), nullptr);
    // A missing file is an ordinary answer, so no line above the Info level may appear.
    for (const auto& line : harness_.log().Lines())
        EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
}

TEST_F(ResourcesTest, ADamagedClipIsNullAndAnError) {
    WriteText("VO/broken.ogg", "not a sound");
    EXPECT_EQ(resources().LoadAudioClip("VO/broken"), nullptr);
    // Here a file was found but could not be decoded. The result is null as for a missing clip,
    // and only the logged error tells the two apart.
    EXPECT_TRUE(harness_.log().Contains(engine::LogLevel::Error, "broken.ogg"));
}

TEST_F(ResourcesTest, LoadsAreCachedByPath) {
    CopyAudio("tone_1s.wav", "VO/a.wav");
    WriteText("chat_talk_set1.json", "{}");
    auto clip = resources().LoadAudioClip("VO/a");
    // Compares the pointers, not the contents: the second load must return the same object.
    EXPECT_EQ(resources().LoadAudioClip("VO/a"), clip);
    auto text = resources().LoadTextAsset("chat_talk_set1");
    EXPECT_EQ(resources().LoadTextAsset("chat_talk_set1"), text);
    // One clip and one text; the repeated loads add no entries.
    EXPECT_EQ(resources().cachedCount(), 2);
}

TEST_F(ResourcesTest, TextAssetsPreferJsonThenTxt) {
    WriteText("chat_talk_set1.json", R"({"interactions": []})");
    WriteText("chat_talk_set1.txt", "plain");
    WriteText("notes.txt", "only text");
    auto json = resources().LoadTextAsset("chat_talk_set1");
    ASSERT_NE(json, nullptr);
    // Both files exist under this name, so the text shows which was chosen. It comes back as
    // written, with no parsing.
    EXPECT_EQ(json->text, R"({"interactions": []})");
    EXPECT_EQ(json->name, "chat_talk_set1");
    ASSERT_NE(resources().LoadTextAsset("notes"), nullptr);
    EXPECT_EQ(resources().LoadTextAsset("notes")->text, "only text");
    EXPECT_EQ(resources().LoadTextAsset("chat_talk_set9"), nullptr);
}

TEST_F(ResourcesTest, SpritesCoverTheirWholePicture) {
    WritePng("sprites/home.png", 12, 7);
    auto sprite = resources().LoadSprite("sprites/home");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "home");
    EXPECT_EQ(sprite->rect, (engine::Rect{0, 0, 12, 7}));
    // Sprites are asked for without the extension, textures with it. Both must lead to the same
    // cached texture, or the picture would be held twice.
    EXPECT_EQ(sprite->texture, resources().LoadTexture("sprites/home.png"));
    EXPECT_EQ(resources().LoadSprite("sprites/nothing"), nullptr);
}

TEST_F(ResourcesTest, SpritesTakeTheirNineSliceBordersFromTheirFolder) {
    WritePng("sprites/panel.png", 192, 192);
    WritePng("sprites/pill.png", 240, 120);
    WritePng("sprites/plain.png", 10, 10);
    WritePng("sprites/bad.png", 10, 10);
    WritePng("sprites/huge.png", 10, 10);
    // The entries are keyed by file name without extension, and the four numbers fill x, y, z and
    // w in order. Two are unusable: one holds a string, the other 1e300, which is far beyond the
    // largest float of about 3.4e38.
    ASSERT_TRUE(engine::Files::Write(root_ / "assets/sprites/borders.json",
                                     R"({"panel": [64, 64, 64, 64], "pill": [56, 40, 56, 40],
                                         "bad": [1, 2, "x", 4], "huge": [1, 1e300, 1, 1]})")
                    .Ok());
    EXPECT_EQ(resources().LoadSprite("sprites/panel")->border, (engine::Vector4{64, 64, 64, 64}));
    EXPECT_EQ(resources().LoadSprite("sprites/pill")->border, (engine::Vector4{56, 40, 56, 40}));
    // A picture without an entry simply has zero borders.
    EXPECT_EQ(resources().LoadSprite("sprites/plain")->border, engine::Vector4{});
    // A bad entry costs only its own sprite the borders: the sprite still loads, and panel and
    // pill keep theirs.
    EXPECT_EQ(resources().LoadSprite("sprites/bad")->border, engine::Vector4{});
    EXPECT_TRUE(harness_.log().Contains(engine::LogLevel::Error, "bad entry 'bad'"));
    EXPECT_EQ(resources().LoadSprite("sprites/huge")->border, engine::Vector4{});
    EXPECT_TRUE(harness_.log().Contains(engine::LogLevel::Error, "bad entry 'huge'"));
}

TEST_F(ResourcesTest, ADamagedBordersFileLeavesSpritesWithoutBorders) {
    WritePng("sprites/panel.png", 192, 192);
    ASSERT_TRUE(engine::Files::Write(root_ / "assets/sprites/borders.json", "{not json").Ok());
    // The error concerns the borders alone; a null sprite here would crash the test at the
    // dereference.
    EXPECT_EQ(resources().LoadSprite("sprites/panel")->border, engine::Vector4{});
    EXPECT_TRUE(harness_.log().Contains(engine::LogLevel::Error, "borders.json"));
}

TEST_F(ResourcesTest, TheInstalledBarsAndPanelsAreSliced) {
    // A separate loader whose roots are left at their defaults, because the fixture's own loader
    // points at the temporary folder.
    Resources installed(harness_.engine());
    for (const char* name : {"sprites/panel", "sprites/top_bar", "sprites/prompt_panel"}) {
        auto sprite = installed.LoadSprite(name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_GT(sprite->border.x, 0.0f) << name;
    }
}

TEST_F(ResourcesTest, TheSweepReleasesOnlyWhatNothingElseHolds) {
    CopyAudio("tone_1s.wav", "VO/kept.wav");
    CopyAudio("tone_1s.wav", "VO/dropped.wav");
    WritePng("sprites/kept.png", 2, 2);
    WritePng("sprites/dropped.png", 2, 2);
    WritePng("sprites/texture.png", 2, 2);

    auto keptClip = resources().LoadAudioClip("VO/kept");
    // Keeps a bare pointer, which does not count as holding the clip. It serves only the null
    // check before the sweep and must not be followed afterwards.
    const auto* droppedClip = resources().LoadAudioClip("VO/dropped").get();
    auto keptSprite = resources().LoadSprite("sprites/kept");
    // Only the id is kept. The sprite returned here is let go at the end of the statement, which
    // leaves the cache as its last holder.
    const auto droppedId = resources().LoadSprite("sprites/dropped")->texture->id();
    auto heldTexture = resources().LoadTexture("sprites/texture.png");
    ASSERT_NE(droppedClip, nullptr);

    Sweep();

    // Dropped: the clip, the sprite and its texture. Kept: the rest, and the kept sprite's
    // texture, which the sprite still holds.
    EXPECT_EQ(resources().cachedCount(), 4);
    // Exactly one release: clips and sprites have no backend id of their own, and the kept
    // textures must not appear.
    EXPECT_EQ(backend_.released, std::vector<std::uint64_t>{droppedId});
    EXPECT_EQ(resources().LoadAudioClip("VO/kept"), keptClip);
    EXPECT_EQ(resources().LoadSprite("sprites/kept"), keptSprite);
    EXPECT_EQ(resources().LoadTexture("sprites/texture.png"), heldTexture);
    // Loading the dropped sprite again makes a new texture with a new id, as the old id has been
    // released.
    EXPECT_NE(resources().LoadSprite("sprites/dropped")->texture->id(), droppedId);
}

// The picture files go after the sweep, so only pixels kept from before can bring one back.
TEST_F(ResourcesTest, ADroppedPictureComesBackWithoutItsFileUnlessItWasChanged) {
    WritePng("sprites/plain.png", 3, 2);
    WritePng("sprites/painted.png", 3, 2);
    const auto plainId = resources().LoadSprite("sprites/plain")->texture->id();
    {
        // The inner block ends this hold before the sweep; a texture still held would stay in the
        // cache and the test would prove nothing.
        auto painted = resources().LoadTexture("sprites/painted.png");
        painted->SetPixel(0, 0, {255, 0, 0, 255});
        // Painting makes the pixels differ from the file, so they may not stand in for it later.
        // With the file gone as well, the load at the end gives null.
        painted->Apply();
    }
    Sweep();
    fs::remove(root_ / "assets/sprites/plain.png");
    fs::remove(root_ / "assets/sprites/painted.png");

    auto plain = resources().LoadSprite("sprites/plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(plain->texture->id(), plainId);  // a new texture: the backend forgot the old one
    EXPECT_EQ(plain->texture->name(), "plain");
    EXPECT_EQ(plain->texture->image(), engine::Image::Blank(3, 2));
    EXPECT_EQ(resources().LoadTexture("sprites/painted.png"), nullptr);
}

TEST_F(ResourcesTest, WarmedPicturesLoadWithoutTheirFiles) {
    fs::create_directories(root_ / "assets/sprites/play");
    WritePng("sprites/play/duck.png", 4, 3);
    WritePng("sprites/home.png", 2, 2);
    // WriteText starts in the resources folder, so the path steps up to reach the sprites. The
    // text file checks that warming copes with a file that is no picture.
    WriteText("../sprites/notes.txt", "not a picture");
    // Only the top folder is named, yet the duck one level down must be warmed too.
    resources().WarmPictures("sprites");
    // Frames go on meanwhile: a build without threads decodes between them.
    for (int waits = 0; resources().WarmingPictures() && waits < 10000; ++waits) {
        harness_.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Has to hold before the folder is removed, or pictures still waiting to be read would lose
    // their files.
    ASSERT_FALSE(resources().WarmingPictures());
    fs::remove_all(root_ / "assets/sprites");

    auto duck = resources().LoadSprite("sprites/play/duck");
    ASSERT_NE(duck, nullptr);
    EXPECT_EQ(duck->texture->image(), engine::Image::Blank(4, 3));
    EXPECT_NE(resources().LoadTexture("sprites/home.png"), nullptr);
    // A name that was never there still gives null, so warming does not invent pictures.
    EXPECT_EQ(resources().LoadSprite("sprites/nothing"), nullptr);
}

// Both roots start at the installed data folder; the app narrows the resources root.
TEST_F(ResourcesTest, TheDefaultRootsFindTheInstalledAssets) {
    Resources installed(harness_.engine());
    // The default resources root is the whole data folder, so the path needs the resources/ prefix
    // that the other tests leave out.
    auto prompts = installed.LoadTextAsset("resources/chat_talk_set1");
    ASSERT_NE(prompts, nullptr);
    EXPECT_NE(prompts->text.find("interactions"), std::string::npos);
    auto clip = installed.LoadAudioClip("resources/VO/app1_activityselect");
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->Length(), 0.0);
    EXPECT_NE(installed.LoadSprite("sprites/about"), nullptr);
}

}  // namespace
