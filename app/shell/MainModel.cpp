/*
 * Sets up the app-wide keys and the scene name of each mode, and looks after the photo folder on
 * disk. Awake creates the folder and clears out unfinished writes, while DeleteUnusedImage
 * compares the files there with the stored recents list and deletes the photos it doesn't name.
 * Both sides of that comparison go through Canonical, since a file is kept only when the two
 * spellings are equal.
 */
#include "app/shell/MainModel.h"

#include <set>

#include "app/shell/AppSettings.h"
#include "app/shell/RecentsList.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"

namespace app {

MainModel::MainModel()
    : savedImagesKey("SavedImages"),
      instructionsViewedKey("InstructionsViewed"),
      SceneNames{{AppMode::START, "Start"},
                 {AppMode::LANDING, "Landing"},
                 {AppMode::ACTIVITY, "Activity"}} {}

std::filesystem::path MainModel::PhotoFolder() {
    return CurrentDataPaths().PersistentDataPath() / "tiles" / "images";
}

namespace {

// One spelling per file, so that "data/x" and "/home/u/data/x" compare equal.
std::filesystem::path Canonical(const std::filesystem::path& path) {
    std::error_code error;
    // Unlike canonical, this accepts a path whose last parts don't exist, as when a recents entry
    // names a file already gone. On an error the path is tidied as text only.
    std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? path.lexically_normal() : canonical;
}

std::set<std::filesystem::path> FilesTheRecentsName(const std::string& key) {
    std::set<std::filesystem::path> named;
    engine::Engine* engine = engine::Engine::Current();
    if (!engine)
        return named;
    const std::string list = engine->GetService<engine::Preferences>().store().GetString(key);
    const auto& dataFolder = CurrentDataPaths().PersistentDataPath();
    for (const std::string& entry : RecentsList::Parse(list))
        named.insert(Canonical(RecentsList::Resolve(entry, dataFolder)));
    return named;
}

}  // namespace

void MainModel::Awake() {
    if (engine::Status made = engine::Files::CreateFolders(PhotoFolder()); !made)
        engine::Log::Error("Photo folder couldn't be created: " + made.ErrorMessage());
    // Writes killed before their rename leave temporaries that nothing would ever remove.
    if (const int removed = engine::Files::RemoveTemporaries(PhotoFolder()); removed > 0)
        engine::Log::Info("Removed " + std::to_string(removed) + " unfinished photo files");
}

void MainModel::DeleteUnusedImage() {
    const std::set<std::filesystem::path> named = FilesTheRecentsName(savedImagesKey);
    auto stored = engine::Files::ListFiles(PhotoFolder());
    if (!stored) {
        engine::Log::Warning("Old photos couldn't be listed: " + stored.ErrorMessage());
        return;
    }
    for (const engine::Files::FileEntry& file : *stored) {
        // The extension test is case-sensitive, so "x.JPG" is left in place like any other file
        // that isn't ".jpg".
        if (file.path.extension() != ".jpg" || named.contains(Canonical(file.path)))
            continue;
        if (engine::Status deleted = engine::Files::Delete(file.path); !deleted)
            engine::Log::Warning("Old photo couldn't be deleted: " + deleted.ErrorMessage());
    }
    // With five names and kKept at 3, the first two go and the newest three stay. The size test
    // keeps end() - kKept from pointing before begin() when there are fewer.
    if (filenames.size() > RecentsList::kKept)
        filenames.erase(filenames.begin(), filenames.end() - RecentsList::kKept);
}

}  // namespace app
