/*
 * Saves decorated photos through the activity's own buttons and checks the files that reach the
 * gallery folder, the notices on screen and the state left behind. A save is finished by the
 * gallery's worker, so each test lets it answer before looking at the folder or the notices.
 * Written pictures are decoded again and sampled at single pixels. Simulated time then runs on,
 * because notices vanish and activities change some time after the save itself.
 */
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/stickers/StickerNames.h"
#include "engine/storage/Files.h"
#include "engine/storage/ImageCodec.h"
#include "engine/storage/Preferences.h"
#include "tests/app/scenes/ActivitySceneWorld.h"

namespace activity_scene_test {
namespace {

namespace fs = std::filesystem;

class SaveTest : public ActivitySceneWorld {
  protected:
    fs::path SaveFolder() { return data.Path() / "gallery" / "photoplay"; }
    // Empty as long as the folder does not exist. The order of a directory listing is unspecified,
    // so the first entry is meaningful only when there is exactly one file. The result is a copy,
    // which lets a caller delete the files while looping over it.
    std::vector<fs::path> Saved() {
        std::vector<fs::path> files;
        if (fs::exists(SaveFolder())) {
            for (const auto& entry : fs::directory_iterator(SaveFolder()))
                files.push_back(entry.path());
        }
        return files;
    }
    // Lets the gallery's worker write and its notice arrive.
    void LetTheGalleryAnswer() {
        // Each round waits for the worker and then runs a frame, since its notice is delivered by
        // the frame loop. Several rounds leave room for work that an earlier notice sets off.
        for (int i = 0; i < 5; ++i) {
            gallery().WaitUntilIdle();
            h.Step();
        }
    }
    engine::Image Decode(const fs::path& file) {
        auto bytes = engine::Files::ReadBytes(file);
        EXPECT_TRUE(bytes) << file;
        auto image = engine::DecodeImage(bytes.Value());
        EXPECT_TRUE(image) << file;
        return image ? image.Value() : engine::Image{};
    }
    // RGB of a pixel counted from the picture's lower-left corner.
    static std::array<int, 3> Rgb(const engine::Image& image, int x, int y) {
        // Rows are stored from the top with four bytes a pixel, so y is turned over. In a picture
        // 4 wide and 3 high, x 1 and y 0 give row 2 and byte (2 * 4 + 1) * 4 = 36. The point must
        // lie inside the picture.
        const std::size_t at =
            (static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 4;
        return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]};
    }
    // JPEG changes colours slightly, so each channel may differ by up to the tolerance: 90 against
    // 102 still matches, 90 against 103 does not.
    static bool Near(std::array<int, 3> a, std::array<int, 3> b, int tolerance = 12) {
        for (int i = 0; i < 3; ++i) {
            if (std::abs(a[i] - b[i]) > tolerance)
                return false;
        }
        return true;
    }
    // Needs the drawing tool to be open. It returns with the gallery's answer delivered but the
    // result notice still on screen, so a caller that goes on runs the time until it has gone.
    void DrawAndSaveWithTheButton() {
        Stroke(CentreOf("userImage"), {0, 150});
        h.Step();  // the button shows on the frame after the stroke
        Tap("saveImageButton");
        ASSERT_TRUE(Shown("saveImagePopup2"));
        Tap("HandleSave_2");
        LetTheGalleryAnswer();
    }
};

TEST_F(SaveTest, TheSaveButtonSavesThePhotoWithItsStrokesAndGoesBackToDrawing) {
    ActivityController& a = OpenDecorate();
    const Vector2 photo = CentreOf("userImage");
    DrawAndSaveWithTheButton();
    const std::vector<fs::path> files = Saved();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(files.front().filename().string().starts_with("userImage"));
    EXPECT_EQ(files.front().extension(), ".jpg");
    EXPECT_TRUE(Shown("saveImageSuccess"));
    EXPECT_TRUE(a.imageChanged) << "the decoration stays while drawing goes on";

    const engine::Image picture = Decode(files.front());
    EXPECT_EQ(picture.width, 1080);
    EXPECT_EQ(picture.height, 1920);
    const std::array<int, 3> blue{90, 140, 200};
    // Screen coordinates serve directly as picture pixels, which holds because the picture has one
    // pixel for each screen unit, counted from the lower-left corner.
    const int x = static_cast<int>(photo.x), y = static_cast<int>(photo.y);
    EXPECT_TRUE(Near(Rgb(picture, x + 200, y), blue)) << "the photo where nothing was drawn";
    // The stroke runs 150 up from the centre, so 75 is half way along it, while the point 200 to
    // the side above is clear of it.
    EXPECT_FALSE(Near(Rgb(picture, x, y + 75), blue)) << "the stroke";
    const auto top = Rgb(picture, 540, 1700);
    EXPECT_FALSE(Near(top, blue));
    EXPECT_TRUE(Near(Rgb(picture, 540, 1800), top)) << "no title or menu, only the background";

    h.RunFor(1.2);
    EXPECT_FALSE(Shown("saveImageSuccess"));
    EXPECT_TRUE(Shown("drawArea"));
    EXPECT_TRUE(Shown("saveImageButton"));
}

// Unlike the save button, a save from this question drops the decoration as soon as the gallery
// has answered. The move to mode 0 is checked only after the notice has had its time.
TEST_F(SaveTest, SavingFromTheSwitchQuestionLeavesTheNextActivityOnACleanPhoto) {
    ActivityController& a = OpenDecorate();
    Tap("ShowStickersMenu");
    Tap("DoStickerMode");
    Tap("crown");
    Settle();
    Tap("TalkButton");
    Tap("ConfirmChangeActivity");
    ASSERT_TRUE(Shown("saveImagePopActivity"));
    Tap("HandleSave");
    LetTheGalleryAnswer();
    EXPECT_EQ(Saved().size(), 1u);
    EXPECT_FALSE(a.imageChanged);
    h.RunFor(1.2);
    EXPECT_EQ(a.currMode, 0);
    EXPECT_TRUE(All(std::string(app::kImageSticker)).empty());
}

TEST_F(SaveTest, HomeWithSaveSavesThenLandsAndNoLeavesAtOnce) {
    for (bool save : {true, false}) {
        SCOPED_TRACE(save ? "save" : "do not save");
        OpenDecorate();
        Stroke(CentreOf("userImage"), {0, 150});
        Tap("m_homeButton");
        ASSERT_TRUE(Shown("saveImagePopup"));
        Tap(save ? "AnswerSaveQuestion" : "AnswerSaveQuestion_2");
        LetTheGalleryAnswer();
        EXPECT_TRUE(RunUntilModule("Landing"));
    }
    // Counted after both passes: one file from the first, and none added by the second.
    EXPECT_EQ(Saved().size(), 1u);
}

TEST_F(SaveTest, TwoSavesInARowGetTheirOwnNamesAndLeaveTheRecentPhotosAlone) {
    OpenDecorate();
    auto& store = h.engine().GetService<engine::Preferences>().store();
    const std::string recents = store.GetString("SavedImages");
    DrawAndSaveWithTheButton();
    h.RunFor(1.2);
    DrawAndSaveWithTheButton();
    // A second save under the same name would replace the first file and leave a single name here.
    std::set<fs::path> names;
    for (const fs::path& file : Saved())
        names.insert(file.filename());
    EXPECT_EQ(names.size(), 2u);
    EXPECT_EQ(store.GetString("SavedImages"), recents);
}

// A save made with the button stays pending while the decoration is kept. Declining the later
// question clears the decoration, and the pending save then leaves decorate a second time.
TEST_F(SaveTest, ALaterDeclinedQuestionWakesTheEarlierSaveOnce) {
    ActivityController& a = OpenDecorate();
    DrawAndSaveWithTheButton();
    h.RunFor(1.2);
    ASSERT_TRUE(a.imageChanged) << "the first save waits on the decoration";
    Tap("TalkButton");
    Tap("ConfirmChangeActivity");
    Tap("exitDecorate");
    EXPECT_EQ(a.currMode, 0);
    // Taken after the switch has already logged its own title, so only the one caused by the woken
    // save is added. The longer wait at the end shows that it does not repeat.
    const int talks = h.log().Count(engine::LogLevel::Info, "title: LET'S TALK!");
    h.RunFor(1.2);
    EXPECT_EQ(h.log().Count(engine::LogLevel::Info, "title: LET'S TALK!"), talks + 1)
        << "the woken save leaves decorate once more";
    h.RunFor(3.0);
    EXPECT_EQ(h.log().Count(engine::LogLevel::Info, "title: LET'S TALK!"), talks + 1);
}

TEST_F(SaveTest, AGalleryThatCannotSaveSaysSoAndKeepsTheDecoration) {
    ActivityController& a = OpenDecorate();
    // A file where the save folder should be.
    fs::create_directories(SaveFolder().parent_path());
    ASSERT_TRUE(engine::Files::Write(SaveFolder(), "not a folder").Ok());
    Stroke(CentreOf("userImage"), {0, 150});
    // Counts the pixels of the drawing that are not fully transparent. The same count after the
    // failed save shows that no stroke was lost.
    const int painted =
        static_cast<int>(std::count_if(a.drawPad->nowTexture.begin(), a.drawPad->nowTexture.end(),
                                       [](const engine::Color& p) { return p.a > 0.0f; }));
    Tap("m_homeButton");
    Tap("AnswerSaveQuestion");
    LetTheGalleryAnswer();
    EXPECT_TRUE(Shown("saveImageFailed"));
    EXPECT_FALSE(Shown("saveImageSuccess"));
    EXPECT_TRUE(a.imageChanged);
    h.RunFor(2.0);
    EXPECT_TRUE(h.engine().scenes().GetSceneByName("Activity")) << "the screen stays";
    EXPECT_TRUE(Shown("drawArea")) << "and goes on drawing";
    EXPECT_EQ(
        static_cast<int>(std::count_if(a.drawPad->nowTexture.begin(), a.drawPad->nowTexture.end(),
                                       [](const engine::Color& p) { return p.a > 0.0f; })),
        painted);
    h.RunFor(2.0);
    EXPECT_FALSE(Shown("saveImageFailed"));
}

// At a width of 1080, nine by sixteen is 1080 * 16 / 9 = 1920 high, so 420 of the 2340 rows are
// left out.
TEST_F(SaveTest, APictureOnATallPhoneIsItsLowestNineBySixteen) {
    OpenDecorate({1080, 2340});
    DrawAndSaveWithTheButton();
    ASSERT_EQ(Saved().size(), 1u);
    const engine::Image picture = Decode(Saved().front());
    EXPECT_EQ(picture.width, 1080);
    EXPECT_EQ(picture.height, 1920);
}

// On a wide screen the photo sits beside the controls: the picture is the photo, not a
// phone-shaped frame of mostly background.
TEST_F(SaveTest, APictureOnAWideScreenIsThePhotoItself) {
    for (const Vector2 screen : {Vector2{1920, 1080}, Vector2{2048, 1536}}) {
        SCOPED_TRACE(screen.x);
        // Clears the picture of the previous screen size, so that the one file found below belongs
        // to this pass.
        for (const fs::path& file : Saved())
            fs::remove(file);
        OpenDecorate(screen);
        DrawAndSaveWithTheButton();
        ASSERT_EQ(Saved().size(), 1u);
        const engine::Image picture = Decode(Saved().front());
        // Guards the division below.
        ASSERT_GT(picture.height, 0);
        // The photo is 800 by 600, a ratio of about 1.33, where a phone-shaped frame would give
        // about 0.56.
        EXPECT_NEAR(static_cast<float>(picture.width) / static_cast<float>(picture.height),
                    800.0f / 600.0f, 0.02f);
        const std::array<int, 3> photo{90, 140, 200};
        // Points two pixels in from each corner, as the last column is width - 1. Any background
        // around the photo would show up in at least one of them.
        for (const auto& [x, y] :
             {std::pair{2, 2}, std::pair{picture.width - 3, 2}, std::pair{2, picture.height - 3},
              std::pair{picture.width - 3, picture.height - 3}})
            EXPECT_TRUE(Near(Rgb(picture, x, y), photo)) << x << "," << y;
    }
}

}  // namespace
}  // namespace activity_scene_test
