#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/AppEnums.h"
#include "app/shell/UserSaveData.h"
#include "app/util/Singleton.h"
#include "engine/render/Texture.h"

namespace app {

// State that outlives a screen module: the mode on show, the last sticker category, the photo
// in use, preference key names, the scene of each mode and the photo files of this run.
class MainModel : public Singleton<MainModel> {
    ENGINE_COMPONENT(MainModel)

  public:
    MainModel();

    UserSaveData user_save_data;
    std::string savedImagesKey;
    std::string instructionsViewedKey;
    // Photo files written in this run, oldest first (names, not paths).
    std::vector<std::string> filenames;

  private:
    AppMode m_currentMode = AppMode::NONE;

  public:
    std::map<AppMode, std::string> SceneNames;

    AppMode CurrentMode() const { return m_currentMode; }
    void SetCurrentMode(AppMode mode) { m_currentMode = mode; }
    ActivityCategory CurrentCategory() const { return m_currentCategory; }
    void SetCurrentCategory(ActivityCategory category) { m_currentCategory = category; }
    AgeGroup ageGroup() const { return _ageGroup; }
    void SetAgeGroup(AgeGroup group) { _ageGroup = group; }
    const std::shared_ptr<engine::Texture>& ActivePhoto() const { return _activePhoto; }
    void SetActivePhoto(std::shared_ptr<engine::Texture> photo) { _activePhoto = std::move(photo); }

    // Deletes the photo files of the photo folder that no recents entry names, from this run
    // or any earlier one, and keeps the names of this run's newest three.
    void DeleteUnusedImage();

    // "<persistent data folder>/tiles/images".
    static std::filesystem::path PhotoFolder();

  protected:
    void Awake() override;

  private:
    ActivityCategory m_currentCategory = ActivityCategory::ACCESSORY;
    AgeGroup _ageGroup = AgeGroup::EIGHTEEN_TO_TWENTY_FOUR_MONTHS;
    std::shared_ptr<engine::Texture> _activePhoto;
};

}  // namespace app
