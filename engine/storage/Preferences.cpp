/*
 * Keeps the preference store in an optional that stays empty until store() or OpenIn() fills it,
 * so a Save before then succeeds without touching a file.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/DataPaths.h"

namespace engine {

Preferences::Preferences(Engine& engine) : engine_(engine) {}

std::filesystem::path Preferences::FileIn(const std::filesystem::path& dataFolder) {
    return dataFolder / "preferences.json";
}

PreferenceStore& Preferences::store() {
    if (!store_)
        store_ =
            PreferenceStore::Open(FileIn(engine_.GetService<DataPaths>().PersistentDataPath()));
    return *store_;
}

Status Preferences::Save() {
    if (!store_)
        return Status::Success();
    Status saved = store_->Save();
    if (!saved)
        Log::Error("Preferences couldn't be saved: " + saved.ErrorMessage());
    return saved;
}

void Preferences::OpenIn(const std::filesystem::path& dataFolder) {
    // Must come before the assignment, which replaces the old store along with any changes it
    // still holds.
    Save();
    store_ = PreferenceStore::Open(FileIn(dataFolder));
}

}  // namespace engine
