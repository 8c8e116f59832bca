#pragma once

#include <memory>

#include "platform/analytics/AnalyticsClient.h"

namespace engine {
class Engine;
}

namespace app {

// Holds the app's single analytics client, made on first use from the run's settings
// (data folder, analytics on or off).
class Analytics {
  public:
    explicit Analytics(engine::Engine& engine);

    platform::AnalyticsClient& client();

  private:
    engine::Engine& engine_;
    std::unique_ptr<platform::AnalyticsClient> client_;
};

platform::AnalyticsClient& CurrentAnalyticsClient();

}  // namespace app
