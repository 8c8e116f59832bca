#pragma once

#include <filesystem>

#include "app/shell/AppSettings.h"
#include "app/shell/WallClock.h"
#include "engine/assets/Resources.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Preferences.h"
#include "tests/app/audio/AudioWorld.h"

namespace app_test {

// An audio world whose persistent data folder is a temporary one (restored afterwards), with
// the run's settings pointing there and a wall clock that stands still until advanced.
class ShellWorld : public AudioWorld {
  public:
    explicit ShellWorld(bool analytics = true)
        : previousData_(engine::DataPaths::Instance().PersistentDataPath()) {
        std::filesystem::create_directories(data.Path());
        engine::DataPaths::Instance().SetPersistentDataPath(data.Path());
        app::AppConfig config;
        config.dataFolder = data.Path();
        config.analytics = analytics;
        harness.engine().GetService<app::AppSettings>().SetConfig(config);
        harness.engine().GetService<app::WallClock>().SetClock(clock);
    }
    ~ShellWorld() { engine::DataPaths::Instance().SetPersistentDataPath(previousData_); }

    engine::PreferenceStore& prefs() {
        return harness.engine().GetService<engine::Preferences>().store();
    }

    engine::test::TempFolder data;
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(
        engine::TicksFromTime(std::chrono::sys_days{std::chrono::year{2024} / 5 / 17}));

  private:
    std::filesystem::path previousData_;
};

}  // namespace app_test
