#include "app/shell/MainModel.h"

#include "engine/core/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"

namespace app {

MainModel::MainModel()
    : savedImagesKey("SavedImages"),
      instructionsViewedKey("InstructionsViewed"),
      SceneNames{{AppMode::START, "Start"},
                 {AppMode::LANDING, "Landing"},
                 {AppMode::ACTIVITY, "Activity"}} {}

std::filesystem::path MainModel::PhotoFolder() {
    return engine::DataPaths::Instance().PersistentDataPath() / "tiles" / "images";
}

void MainModel::Awake() {
    if (engine::Status made = engine::Files::CreateFolders(PhotoFolder()); !made)
        engine::Log::Error("Photo folder couldn't be created: " + made.ErrorMessage());
}

void MainModel::DeleteUnusedImage() {
    while (filenames.size() > 3) {
        if (engine::Status deleted = engine::Files::Delete(PhotoFolder() / filenames.front());
            !deleted) {
            engine::Log::Warning("Old photo couldn't be deleted: " + deleted.ErrorMessage());
        }
        filenames.erase(filenames.begin());
    }
}

}  // namespace app
