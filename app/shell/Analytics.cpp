/*
 * Builds the analytics client on the first call of client() and hands out that same one from then
 * on.
 */
#include "app/shell/Analytics.h"

#include "app/shell/AppSettings.h"
#include "engine/core/Engine.h"

namespace app {

Analytics::Analytics(engine::Engine& engine) : engine_(engine) {}

platform::AnalyticsClient& Analytics::client() {
    // Settings are read here and not in the constructor, so they must be final before the first
    // call; later changes don't reach the client.
    if (!client_) {
        const AppConfig& config = engine_.GetService<AppSettings>().config();
        platform::AnalyticsOptions options;
        options.dataFolder = config.dataFolder;
        options.analytics =
            config.analytics ? platform::AnalyticsSwitch::On : platform::AnalyticsSwitch::Off;
        client_ =
            std::make_unique<platform::AnalyticsClient>(std::move(options), engine_.mainThread());
    }
    return *client_;
}

platform::AnalyticsClient& CurrentAnalyticsClient() {
    return engine::Engine::Current()->GetService<Analytics>().client();
}

}  // namespace app
