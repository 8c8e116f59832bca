#include <cstdio>
#include <string_view>
#include <vector>

#include "app/DemoScene.h"
#include "app/Version.h"
#include "platform/headless/AppHost.h"
#include "platform/headless/CommandLine.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    auto options = platform::ParseCommandLine(arguments);
    if (!options) {
        std::fprintf(stderr, "photoplay: %s\n%s", options.ErrorMessage().c_str(),
                     platform::Usage().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", platform::Usage().c_str());
        return 0;
    }
    if (options->version) {
        std::printf("%s %s\n", app::kAppName, app::kAppVersion);
        return 0;
    }
    platform::AppCallbacks callbacks;
    callbacks.setUpScenes = [](engine::Engine& engine, const platform::RuntimeOptions&) {
        return app::LoadDemoScene(engine);
    };
    platform::AppHost host(std::move(*options), std::move(callbacks));
    return host.Run();
}
