#pragma once

namespace engine {
class Engine;
}

namespace app {

struct AppConfig;

// Hands the run's settings to the app's services and registers every scene of the app:
// "Splash" (the first one to load), "Init", "MainScene" and the module scenes.
void RegisterAppScenes(engine::Engine& engine, const AppConfig& config);

}  // namespace app
