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
    explicit ShellWorld(bool analytics = true) {
        std::filesystem::create_directories(data.Path());
        harness.engine().GetService<engine::DataPaths>().SetPersistentDataPath(data.Path());
        app::AppConfig config;
        config.analytics = analytics;
        harness.engine().GetService<app::AppSettings>().SetConfig(config);
        harness.engine().GetService<app::WallClock>().SetClock(clock);
    }

    engine::PreferenceStore& prefs() {
        return harness.engine().GetService<engine::Preferences>().store();
    }

    engine::test::TempFolder data;
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(
        engine::TicksFromTime(std::chrono::sys_days{std::chrono::year{2024} / 5 / 17}));
};

}  // namespace app_test
