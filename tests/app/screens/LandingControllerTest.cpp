/*
 * Opens the landing screen in a test world and checks what it shows and where each choice leads: a
 * recent photo, a gallery pick, the about button, the gated menu. A test constructs a
 * LandingWorld, seeds preferences and files, then opens the screen, because the seeds must be in
 * place when the recents are looked up. Photos come through the gallery worker, so SettleGallery
 * stands between a tap or pick and the checks on the photo it opens; HoldWorker freezes the moment
 * before. Results are read from the scene, the MainModel singleton, the preferences and the log.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/screens/LandingController.h"
#include "app/screens/RecentThumb.h"
#include "app/shell/GrownUpGate.h"
#include "app/shell/TextureStore.h"
#include "engine/storage/Files.h"
#include "tests/app/screens/LandingTestScene.h"
#include "tests/app/screens/PhotoShape.h"

namespace app {
namespace {

using entry_test::EntryWorld;
using platform::RequestAnswer;

// The constructor body only registers the scene builder under the name "Landing"; the screen loads
// on Open. That gap is where tests write SavedImages, create photo files or grant a permission.
class LandingWorld : public EntryWorld {
  public:
    explicit LandingWorld(RequestAnswer answer = RequestAnswer::Grant) : EntryWorld(answer) {
        Register("Landing", entry_test::BuildLandingTestScene);
    }

    void Open() { BootInto(AppMode::LANDING); }
    // The module pointer is dereferenced unchecked, so this and the helpers built on it need the
    // landing screen to be loaded. Tests assert on Module first where loading is itself in
    // question.
    LandingController& landing() { return *Module<LandingController>(); }

    // A photo file of the app's own (outside the gallery).
    std::string Photo(const std::string& name, int width = 64, int height = 48) {
        return entry_test::WritePhoto(data.Path() / "earlier", name, width, height);
    }

    // Collects the thumbnails in row order, which is the order the list is expected to appear in.
    // A thumb counts only if it and all its parents are active, so a hidden recents row yields an
    // empty result even when its children still exist.
    std::vector<RecentThumb*> Thumbs() {
        std::vector<RecentThumb*> thumbs;
        engine::Transform& row = landing().recentsContainer->transform();
        for (int i = 0; i < row.childCount(); ++i) {
            if (auto* thumb = row.GetChild(i)->GetComponent<RecentThumb>();
                thumb && thumb->gameObject().activeInHierarchy())
                thumbs.push_back(thumb);
        }
        return thumbs;
    }
    std::vector<std::string> ThumbPaths() {
        std::vector<std::string> paths;
        for (RecentThumb* thumb : Thumbs())
            paths.push_back(thumb->myPath);
        return paths;
    }
    // Names the direct children of the options that are switched on, in child order. It reads
    // activeSelf, so it reports each option's own switch whatever the state of the parents above
    // it.
    std::vector<std::string> ShownOptions() {
        std::vector<std::string> shown;
        engine::Transform& options = landing().options->transform();
        for (int i = 0; i < options.childCount(); ++i) {
            if (options.GetChild(i)->gameObject().activeSelf())
                shown.push_back(options.GetChild(i)->gameObject().name());
        }
        return shown;
    }
    // Both flags must be on: the button can be put out of use by disabling the component or by
    // making it non-interactable.
    bool AboutButtonUsable() {
        return landing().aboutButton->enabled() && landing().aboutButton->interactable;
    }
    // Keeps the gallery worker busy until the promise is kept, so that nothing it decodes
    // can arrive early.
    std::promise<void> HoldWorker() {
        // The caller must keep the returned promise for as long as the worker should stay busy.
        // The job waits on a shared future, which keeps the lambda copyable. Destroying the
        // promise unfulfilled also ends the wait, and since tests declare it after the world it
        // goes first, so an ASSERT that leaves a test early does not leave the worker blocked.
        std::promise<void> release;
        bridge().RunInBackground(
            [held = release.get_future().share()] {
                held.wait();
                return 0;
            },
            [](int) {});
        return release;
    }
    int StoredPhotoCount() {
        const auto folder = MainModel::PhotoFolder();
        // The folder need not exist before a first photo is stored, and iterating over a missing
        // folder would throw, so absence counts as zero.
        if (!std::filesystem::exists(folder))
            return 0;
        return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder),
                                              std::filesystem::directory_iterator()));
    }
};

// The order matters in both lists: they are compared with ShownOptions, and the scene builder
// creates "recents" before "HandleSelectPhoto".
const std::vector<std::string> kNoRecents{"HandleSelectPhoto"};
const std::vector<std::string> kAllOptions{"recents", "HandleSelectPhoto"};

// The limit of three applies to non-empty entries before their files are looked at. In
// "{gone},{a},{gone},{b}," the missing files use up two of the three places, so only a shows and
// b, the fourth entry, is not reached. Empty pieces use up no place: "{a},,,{b},,{c},{d}," still
// gives a, b and c.
TEST(LandingControllerTest, RecentPhotosAreTheFirstThreeReadablePathsOfTheList) {
    struct Case {
        std::string name;
        // "{x}" stands for the path of photo x; "{gone}" names no file, "{text}" a text file.
        std::optional<std::string> list;
        // Tokens without braces, in the order the thumbnails must appear; empty means that the
        // recents row must be hidden too.
        std::vector<std::string> thumbs;
    };
    const Case cases[] = {
        {"absent", std::nullopt, {}},
        {"empty", "", {}},
        {"one", "{a},", {"a"}},
        {"empty pieces", "{a},,{b},", {"a", "b"}},
        {"empty pieces are not among the three", "{a},,,{b},,{c},{d},", {"a", "b", "c"}},
        {"no trailing comma", "{a},{b}", {"a", "b"}},
        {"leading commas", ",,{c},", {"c"}},
        {"six entries", "{a},{b},{c},{d},{e},{f},", {"a", "b", "c"}},
        {"missing files take their place", "{gone},{a},{gone},{b},", {"a"}},
        {"only missing files", "{gone},{gone},", {}},
        {"not an image", "{text},{b},", {"b"}},
        {"entries relative to the data folder", "{relative},{a},", {"relative", "a"}},
        // Neither opened nor waited for: a folder's "size" crashed the screen, a pipe hung it.
        {"a folder and a pipe", "{folder},{pipe},{a},", {"a"}},
        {"a device and a dangling link", "{device},{dangling},{b},", {"b"}},
    };
    for (const Case& c : cases) {
        LandingWorld world;
        std::map<std::string, std::string> paths;
        for (const char* photo : {"a", "b", "c", "d", "e", "f"})
            paths[photo] = world.Photo(std::string(photo) + ".jpg");
        paths["gone"] = (world.data.Path() / "earlier" / "deleted.jpg").string();
        paths["text"] = (world.data.Path() / "notes.jpg").string();
        ASSERT_TRUE(engine::Files::Write(paths["text"], std::string_view("not a picture")).Ok());
        // The relative entry is resolved against the data folder to find the file, yet the
        // thumbnail must keep the path as the list spells it, since paths["relative"] is also the
        // expected value below.
        entry_test::WritePhoto(world.data.Path() / "tiles" / "images", "r.jpg", 64, 48);
        paths["relative"] = "tiles/images/r.jpg";
        paths["folder"] = (world.data.Path() / "folder.jpg").string();
        std::filesystem::create_directories(paths["folder"]);
        paths["pipe"] = (world.data.Path() / "pipe.jpg").string();
        // Opening a pipe for reading blocks until a writer appears, and none does here, so a
        // screen that opened this entry would never finish loading.
        ASSERT_EQ(::mkfifo(paths["pipe"].c_str(), 0600), 0);
        paths["device"] = "/dev/zero";
        paths["dangling"] = (world.data.Path() / "dangling.jpg").string();
        // A symbolic link can be made to a target that does not exist; the name is present in the
        // folder but following it finds nothing.
        std::filesystem::create_symlink(paths["gone"], paths["dangling"]);
        // An absent list leaves the preference unset, which is a different start from a stored
        // empty string; both must give no recents.
        if (c.list) {
            std::string list = *c.list;
            for (const auto& [token, path] : paths) {
                // The search restarts after each replacement, so a token used twice, like {gone},
                // is replaced in both places. The added 2 covers the braces: "{gone}" is 4 + 2
                // characters.
                for (auto at = list.find("{" + token + "}"); at != std::string::npos;
                     at = list.find("{" + token + "}"))
                    list.replace(at, token.size() + 2, path);
            }
            world.prefs().SetString("SavedImages", list);
        }

        world.Open();
        ASSERT_NE(world.Module<LandingController>(), nullptr) << c.name;
        std::vector<std::string> expected;
        for (const std::string& token : c.thumbs)
            expected.push_back(paths[token]);
        EXPECT_EQ(world.ThumbPaths(), expected) << c.name;
        EXPECT_EQ(world.ShownOptions(), c.thumbs.empty() ? kNoRecents : kAllOptions) << c.name;
        // The log line is the evidence that the screen asked for its voice-over: no such clip
        // exists in the test folder, so the request leaves this message.
        EXPECT_TRUE(world.harness.log().Contains("Clip not found: VO/app1_pictureselect"))
            << c.name;
        EXPECT_TRUE(world.IsShown("m_menuButton")) << c.name;
        EXPECT_FALSE(world.IsShown("m_homeButton")) << c.name;
    }
}

// Thumbnails decode at most twice their size, whatever the stored photo's size.
TEST(LandingControllerTest, ThumbnailsAreLandscapeOnlyForPhotosWiderThanTall) {
    struct Case {
        int width, height;
        engine::Vector2 size;
        int decodedWidth, decodedHeight;
    };
    // A square photo counts as portrait, so 500 x 500 gets the 240 x 320 box and one more pixel of
    // width turns the box. The longest side is capped at 640, twice the box's 320, and smaller
    // photos are not enlarged. The other side keeps the proportion with its fraction dropped: 600
    // x 700 gives 600 * 640 / 700 = 548. It never falls below one pixel: for 1 x 3000 the
    // proportion gives 0.2, and 1 is expected.
    const Case cases[] = {
        {640, 480, {320, 240}, 640, 480},   {480, 640, {240, 320}, 480, 640},
        {500, 500, {240, 320}, 500, 500},   {501, 500, {320, 240}, 501, 500},
        {1280, 720, {320, 240}, 640, 360},  {300, 200, {320, 240}, 300, 200},
        {720, 1560, {240, 320}, 295, 640},  {600, 700, {240, 320}, 548, 640},
        {4000, 3000, {320, 240}, 640, 480}, {1, 3000, {240, 320}, 1, 640},
    };
    for (const Case& c : cases) {
        LandingWorld world;
        world.prefs().SetString("SavedImages", world.Photo("photo.jpg", c.width, c.height) + ",");
        world.Open();
        const std::string label = std::to_string(c.width) + " x " + std::to_string(c.height);
        auto thumbs = world.Thumbs();
        ASSERT_EQ(thumbs.size(), 1u) << label;
        auto* image = thumbs[0]->GetComponent<engine::RawImage>();
        ASSERT_NE(image->texture, nullptr) << label;
        EXPECT_EQ(image->texture->width(), c.decodedWidth) << label;
        EXPECT_EQ(image->texture->height(), c.decodedHeight) << label;
        EXPECT_EQ(image->GetComponent<engine::RectTransform>()->sizeDelta(), c.size) << label;
        // Size and pixels alone would not show a squashed picture; this checks that the visible
        // part of the texture has the box's shape and is centred.
        entry_test::ExpectPhotoFillsUnsquashed(*image, *image->texture, label);
    }
}

// A preference keyed by a recents path (the app writes none) names another photo; the file
// at the path itself still decides whether the path has an image at all.
TEST(LandingControllerTest, APhotoStoredUnderTheRecentPathNeverStandsInForAMissingFile) {
    enum class File { Missing, NotAnImage, Photo };
    struct Case {
        std::string name;
        File file;
        int shownWidth;  // 0: no thumbnail
    };
    // The widths tell which file was used: 64 is the photo at the path itself, 30 the one stored
    // under the path as a key. A missing file gives nothing although the key exists. A file that
    // is there but cannot be decoded lets the stored photo through, and a readable file wins over
    // it.
    const Case cases[] = {
        {"missing file", File::Missing, 0},
        {"file that is no image", File::NotAnImage, 30},
        {"photo file", File::Photo, 64},
    };
    for (const Case& c : cases) {
        LandingWorld world;
        const std::string path = (world.data.Path() / "earlier" / "recent.jpg").string();
        // The preference key is the recents path itself, and its value is the path of the
        // 30-pixel-wide photo. It is set in all three cases, so only the state of the file
        // differs.
        world.prefs().SetString(path, world.Photo("stored.jpg", 30, 20));
        if (c.file == File::Photo)
            world.Photo("recent.jpg", 64, 48);
        if (c.file == File::NotAnImage) {
            ASSERT_TRUE(engine::Files::Write(path, std::string_view("not a picture")).Ok());
        }
        world.prefs().SetString("SavedImages", path + ",");
        world.Open();

        auto thumbs = world.Thumbs();
        ASSERT_EQ(thumbs.size(), c.shownWidth > 0 ? 1u : 0u) << c.name;
        EXPECT_EQ(world.ShownOptions(), c.shownWidth > 0 ? kAllOptions : kNoRecents) << c.name;
        if (thumbs.empty())
            continue;
        EXPECT_EQ(thumbs[0]->GetComponent<engine::RawImage>()->texture->width(), c.shownWidth)
            << c.name;
        // The tap has to open the same picture that the thumbnail showed, so the full photo must
        // follow the same choice between file and stored photo.
        world.Tap("recentThumb");
        world.SettleGallery();
        ASSERT_NE(MainModel::Instance().ActivePhoto(), nullptr) << c.name;
        EXPECT_EQ(MainModel::Instance().ActivePhoto()->width(), c.shownWidth) << c.name;
    }
}

// The thumbnails decode on the gallery worker: the screen works before they arrive, with only
// the new-photo choice, and the recents show once they do. The worker is held busy so that
// nothing can arrive early.
TEST(LandingControllerTest, TheScreenWorksBeforeItsThumbnailsArrive) {
    LandingWorld world;
    world.prefs().SetString("SavedImages", world.Photo("a.jpg") + "," + world.Photo("b.jpg") + ",");
    // Open is not used here because the worker must be held between booting the app and loading
    // the screen; the blocking job has to be queued ahead of the thumbnails' decoding.
    world.Boot();
    std::promise<void> release = world.HoldWorker();
    MainController::Instance->LoadSceneForMode(AppMode::LANDING);
    world.StepUntil([] { return !MainController::Instance->ModuleIsLoading(); });
    world.harness.Step(2);
    ASSERT_NE(world.Module<LandingController>(), nullptr);
    EXPECT_TRUE(world.ThumbPaths().empty());
    EXPECT_EQ(world.ShownOptions(), kNoRecents);
    EXPECT_TRUE(world.AboutButtonUsable());

    // Once the worker is free, the queued thumbnails decode and the already open screen must show
    // the row without being reloaded.
    release.set_value();
    world.SettleGallery();
    EXPECT_EQ(world.ThumbPaths().size(), 2u);
    EXPECT_EQ(world.ShownOptions(), kAllOptions);
}

TEST(LandingControllerTest, APickedGalleryPhotoIsStoredAndOpensTheActivity) {
    LandingWorld world;
    const std::string picked =
        entry_test::WritePhoto(world.gallery.Path(), "holiday.png", 300, 200);
    world.Open();
    world.Tap("HandleSelectPhoto");
    world.SettleGallery();
    // The default answer of the world is Grant, so the permission request that precedes the picker
    // succeeds. The about button is out of use while the picker is open.
    ASSERT_TRUE(world.bridge().PickerOpen());
    EXPECT_FALSE(world.AboutButtonUsable());

    world.bridge().PickFile(picked);
    world.SettleGallery();
    EXPECT_EQ(world.Mode(), AppMode::ACTIVITY);
    ASSERT_NE(MainModel::Instance().ActivePhoto(), nullptr);
    EXPECT_EQ(MainModel::Instance().ActivePhoto()->width(), 300);

    // The list holds a path relative to the data folder, closed by a comma, while the model keeps
    // the bare file name. The landing screen resolves such relative entries when it next opens.
    const std::string list = world.prefs().GetString("SavedImages");
    ASSERT_EQ(MainModel::Instance().filenames.size(), 1u);
    const std::string stored = TextureStore::PhotoPath(MainModel::Instance().filenames[0]).string();
    EXPECT_EQ(list, "tiles/images/" + MainModel::Instance().filenames[0] + ",");
    EXPECT_TRUE(stored.ends_with(".jpg"));
    auto bytes = engine::Files::ReadBytes(stored);
    ASSERT_TRUE(bytes.Ok());
    // The stored file is named .jpg but must still begin as a PNG: the name does not tell the
    // format, so code reading these files has to go by their content.
    const std::vector<std::uint8_t> pngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(pngSignature.begin(), pngSignature.end(), bytes.Value().begin()));

    // The mode changes at once, but the module is swapped later. Only after this wait is the
    // landing screen gone, which the second pick below depends on.
    world.WaitForModuleChange();
    EXPECT_TRUE(world.ActivityLoaded());
    // The landing screen is gone and hears the gallery no more.
    world.bridge().PickFile(picked);
    world.SettleGallery();
    EXPECT_EQ(world.prefs().GetString("SavedImages"), list);
}

TEST(LandingControllerTest, ACancelledPickLeavesTheScreenWithTheAboutButtonUsable) {
    LandingWorld world;
    world.Open();
    world.Tap("HandleSelectPhoto");
    world.SettleGallery();
    ASSERT_TRUE(world.bridge().PickerOpen());
    world.bridge().CancelPicker();
    world.SettleGallery();
    // The extra frames give a late reaction to the cancelled pick time to show before the checks
    // that nothing was stored or opened.
    world.harness.Step(5);
    EXPECT_EQ(world.Mode(), AppMode::LANDING);
    EXPECT_FALSE(world.ActivityLoaded());
    EXPECT_EQ(MainModel::Instance().ActivePhoto(), nullptr);
    EXPECT_FALSE(world.prefs().HasKey("SavedImages"));
    EXPECT_EQ(world.StoredPhotoCount(), 0);
    EXPECT_TRUE(world.AboutButtonUsable());
    EXPECT_NE(world.Module<LandingController>(), nullptr);
    world.Tap("aboutButton");
    EXPECT_TRUE(world.IsShown("m_aboutScreen"));
}

TEST(LandingControllerTest, ThePickerOpensOnlyWithTheStoragePermission) {
    struct Case {
        std::string name;
        RequestAnswer answer;
        bool heldBefore;
        std::vector<std::string> requests;
        bool pickerOpen;
    };
    const std::string read = "android.permission.READ_EXTERNAL_STORAGE";
    // "held already" pairs a granted permission with an answer of Refuse, so the picker can open
    // only if the screen checks first and does not ask. After a refusal the about button must be
    // usable again, as no picker is open.
    const Case cases[] = {
        {"refused", RequestAnswer::Refuse, false, {read}, false},
        {"granted when asked", RequestAnswer::Grant, false, {read}, true},
        {"held already", RequestAnswer::Refuse, true, {}, true},
    };
    for (const Case& c : cases) {
        LandingWorld world(c.answer);
        if (c.heldBefore)
            world.permissions->Grant(read);
        world.Open();
        world.Tap("HandleSelectPhoto");
        world.SettleGallery();
        EXPECT_EQ(world.permissions->Requests(), c.requests) << c.name;
        EXPECT_EQ(world.bridge().PickerOpen(), c.pickerOpen) << c.name;
        EXPECT_EQ(world.Mode(), AppMode::LANDING) << c.name;
        EXPECT_EQ(world.AboutButtonUsable(), !c.pickerOpen) << c.name;
    }
}

TEST(LandingControllerTest, ARecentPhotoOpensTheActivityWithAFreshCopy) {
    LandingWorld world;
    const std::string list = world.Photo("older.jpg", 80, 60) + "," + world.Photo("old.jpg") + ",";
    world.prefs().SetString("SavedImages", list);
    world.Open();
    auto thumbs = world.Thumbs();
    ASSERT_EQ(thumbs.size(), 2u);
    // Keeping this pointer to the thumbnail's texture lets the test compare it with the active
    // photo later. The activity must get its own decoded photo, not the reduced thumbnail.
    const auto shown = thumbs[0]->GetComponent<engine::RawImage>()->texture;

    world.Tap("recentThumb");
    // Checked before the gallery settles: the tap itself puts the about button out of use, not the
    // arrival of the photo.
    EXPECT_FALSE(world.AboutButtonUsable());
    world.SettleGallery();
    EXPECT_EQ(world.Mode(), AppMode::ACTIVITY);
    const auto& active = MainModel::Instance().ActivePhoto();
    ASSERT_NE(active, nullptr);
    EXPECT_NE(active.get(), shown.get());
    EXPECT_EQ(active->width(), 80);
    world.WaitForModuleChange();
    EXPECT_TRUE(world.ActivityLoaded());
    // Opening a recent photo neither adds it to the list again nor copies its file into the photo
    // folder; only a gallery pick does that.
    EXPECT_EQ(world.prefs().GetString("SavedImages"), list);
    EXPECT_EQ(world.StoredPhotoCount(), 0);
}

// A photo planted in the recents opens within the limits of a gallery pick.
TEST(LandingControllerTest, ALargeRecentPhotoOpensAtMostAtThePickSize) {
    LandingWorld world;
    world.prefs().SetString("SavedImages", world.Photo("wide.jpg", 3000, 200) + ",");
    world.Open();
    world.Tap("recentThumb");
    world.SettleGallery();
    const auto& active = MainModel::Instance().ActivePhoto();
    ASSERT_NE(active, nullptr);
    // The expected size is derived from GalleryLimits, so the test follows a change of the limit.
    // Multiplying before the integer division keeps the precision: a limit of 1500 would give 200
    // * 1500 / 3000 = 100.
    EXPECT_EQ(active->width(), platform::GalleryLimits{}.maxLongestSide);
    EXPECT_EQ(active->height(), 200 * platform::GalleryLimits{}.maxLongestSide / 3000);
}

// The chosen photo decodes on the gallery worker, held busy here, while the frames go on; a
// second choice before it arrives is ignored, so the first photo is the one that opens.
TEST(LandingControllerTest, ARecentPhotoDecodesOnTheWorkerAndTheFirstChoiceOpens) {
    LandingWorld world;
    world.prefs().SetString("SavedImages", world.Photo("first.jpg", 80, 60) + "," +
                                               world.Photo("second.jpg", 64, 48) + ",");
    world.Open();
    auto thumbs = world.Thumbs();
    ASSERT_EQ(thumbs.size(), 2u);
    std::promise<void> release = world.HoldWorker();
    // The handlers are called directly, past the button and the pointer, so whatever ignores the
    // second choice has to sit behind the click handler. Both calls come while the worker is
    // blocked, before either photo can arrive.
    thumbs[0]->HandleClick();
    thumbs[1]->HandleClick();
    world.harness.Step(5);
    EXPECT_EQ(world.Mode(), AppMode::LANDING);
    EXPECT_EQ(MainModel::Instance().ActivePhoto(), nullptr);
    EXPECT_FALSE(world.AboutButtonUsable());

    release.set_value();
    world.SettleGallery();
    EXPECT_EQ(world.Mode(), AppMode::ACTIVITY);
    world.WaitForModuleChange();
    EXPECT_TRUE(world.ActivityLoaded());
    const auto& active = MainModel::Instance().ActivePhoto();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->width(), 80) << "the second choice never replaces the first";
}

TEST(LandingControllerTest, ARecentPhotoDeletedSinceTheScreenOpenedLeavesTheScreen) {
    LandingWorld world;
    const std::string path = world.Photo("soon-gone.jpg");
    world.prefs().SetString("SavedImages", path + ",");
    world.Open();
    ASSERT_EQ(world.Thumbs().size(), 1u);
    // The thumbnail is already decoded and stays on screen, so the tap has to go back to the file
    // and find it missing.
    std::filesystem::remove(path);

    world.Tap("recentThumb");
    world.harness.Step(5);
    EXPECT_EQ(world.Mode(), AppMode::LANDING);
    EXPECT_FALSE(world.ActivityLoaded());
    EXPECT_EQ(MainModel::Instance().ActivePhoto(), nullptr);
    EXPECT_FALSE(world.AboutButtonUsable());
}

// A toddler's touch on the menu button erases nothing: the grown-up gate asks first, and
// passing it forgets the preferences and the photo files and hides the recents at once.
TEST(LandingControllerTest, TheMenuButtonForgetsTheRecentPhotosOnlyBehindTheGrownUpGate) {
    LandingWorld world;
    world.Open();
    // The photo is written outside the folder that StoredPhotoCount counts, so the one file found
    // later is the app's own copy.
    world.bridge().PickFile(world.Photo("a.png"));
    world.SettleGallery();
    world.WaitForModuleChange();
    // A preference unrelated to photos, stored so that the test can tell forgetting everything
    // from removing just the list.
    world.prefs().SetInt("InstructionsViewed", 1);
    MainController::Instance->LoadSceneForMode(AppMode::LANDING);
    world.WaitForModuleChange();
    ASSERT_EQ(world.Thumbs().size(), 1u);
    ASSERT_EQ(world.StoredPhotoCount(), 1);

    world.Tap("m_menuButton");
    EXPECT_TRUE(world.IsShown("m_gatePanel"));
    EXPECT_EQ(GrownUpGate::Instance->m_question->text, "Forget the recent photos?");
    // Five seconds pass with the gate open and nothing held down, which must not pass it. Its back
    // button must then close it with the list and the photo file intact.
    world.harness.RunFor(5.0);
    EXPECT_TRUE(world.prefs().HasKey("SavedImages")) << "the gate waits for a hold";
    GrownUpGate::Instance->m_backButton->onClick.Invoke();
    EXPECT_FALSE(world.IsShown("m_gatePanel"));
    EXPECT_TRUE(world.prefs().HasKey("SavedImages"));
    EXPECT_EQ(world.StoredPhotoCount(), 1);

    world.Tap("m_menuButton");
    world.PassGate();
    EXPECT_FALSE(world.IsShown("m_gatePanel"));
    EXPECT_FALSE(world.prefs().HasKey("SavedImages"));
    EXPECT_FALSE(world.prefs().HasKey("InstructionsViewed"));
    EXPECT_EQ(world.StoredPhotoCount(), 0);
    EXPECT_EQ(world.ShownOptions(), kNoRecents);
    // The saved file is read as well as the live preferences, because a list cleared only in
    // memory would return at the next start.
    auto saved = engine::Files::ReadText(world.data.Path() / "preferences.json");
    ASSERT_TRUE(saved.Ok());
    EXPECT_EQ(saved.Value().find("SavedImages"), std::string::npos);

    // Loading the screen anew shows that the recents are gone for good and not merely hidden on
    // the screen that was open.
    MainController::Instance->LoadSceneForMode(AppMode::LANDING);
    world.WaitForModuleChange();
    EXPECT_TRUE(world.Thumbs().empty());
    EXPECT_EQ(world.ShownOptions(), kNoRecents);
}

TEST(LandingControllerTest, TheAboutButtonOpensTheAboutScreen) {
    LandingWorld world;
    world.Open();
    world.Tap("aboutButton");
    EXPECT_TRUE(world.IsShown("m_aboutScreen"));
}

}  // namespace
}  // namespace app
