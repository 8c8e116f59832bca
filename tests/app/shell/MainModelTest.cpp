/*
 * Checks the state a newly created main model holds and what its creation does on disk. Each
 * ShellWorld gives a test its own data folder and clock, and the first call to Instance creates
 * the model there, so files meant to be found have to be written before that call.
 */
#include <gtest/gtest.h>

#include "app/shell/MainModel.h"
#include "engine/storage/Files.h"
#include "tests/app/shell/ShellWorld.h"

using app::AppMode;
using app::MainModel;

namespace {

TEST(MainModelTest, FreshModelHoldsTheInitialValues) {
    app_test::ShellWorld w;
    MainModel& model = MainModel::Instance();
    EXPECT_EQ(model.CurrentMode(), AppMode::NONE);
    EXPECT_EQ(model.CurrentCategory(), app::ActivityCategory::ACCESSORY);
    EXPECT_EQ(model.ageGroup(), app::AgeGroup::EIGHTEEN_TO_TWENTY_FOUR_MONTHS);
    EXPECT_EQ(model.ActivePhoto(), nullptr);
    EXPECT_TRUE(model.filenames.empty());
    EXPECT_EQ(model.savedImagesKey, "SavedImages");
    EXPECT_EQ(model.instructionsViewedKey, "InstructionsViewed");
    EXPECT_TRUE(model.user_save_data.saved_images.empty());
}

TEST(MainModelTest, SceneTableHasTheThreeModulesAndNoEntryForNone) {
    app_test::ShellWorld w;
    const auto& names = MainModel::Instance().SceneNames;
    const std::map<AppMode, std::string> expected{
        {AppMode::START, "Start"}, {AppMode::LANDING, "Landing"}, {AppMode::ACTIVITY, "Activity"}};
    EXPECT_EQ(names, expected);
    EXPECT_FALSE(names.contains(AppMode::NONE));
}

TEST(MainModelTest, CreationMakesThePhotoFolderKeepsItsPhotosAndSweepsTemporaries) {
    // Runs with and without a folder from an earlier session; the world is made anew in each round
    // so that the model is created again.
    for (bool folderExists : {false, true}) {
        SCOPED_TRACE(folderExists ? "existing folder" : "no folder");
        app_test::ShellWorld w;
        const auto folder = w.data / "tiles" / "images";
        if (folderExists) {
            ASSERT_TRUE(engine::Files::CreateFolders(folder).Ok());
            ASSERT_TRUE(engine::Files::Write(folder / "1.jpg", std::string_view("png")).Ok());
            // A write killed before its rename.
            ASSERT_TRUE(engine::Files::Write(folder / "2.jpg.tmp", std::string_view("pn")).Ok());
        }
        MainModel::Instance();
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        // The photo must be there afterwards exactly when it was there before.
        EXPECT_EQ(engine::Files::Exists(folder / "1.jpg"), folderExists);
        EXPECT_FALSE(engine::Files::Exists(folder / "2.jpg.tmp"));
    }
}

TEST(MainModelTest, NewSavedImageIsNamedWithTheLocalTickCount) {
    app_test::ShellWorld w;
    // With no offset local and UTC ticks would be equal and the name could not show which was
    // used. The clock must not move between AddImage and the comparison.
    w.clock->SetUtcOffset(std::chrono::hours(2));
    const auto image = app::UserSaveData::AddImage();
    EXPECT_EQ(image.file_name, std::to_string(w.clock->LocalTicks()) + ".jpg");
    EXPECT_NE(w.clock->LocalTicks(), w.clock->UtcTicks());
}

}  // namespace
