#pragma once

namespace engine {
class Scene;
}

namespace app {

class AboutScreen;

// The about panel: name, version, the credits to scroll through and the privacy link.
AboutScreen& AddAboutPanel(engine::Scene& scene);
// The grown-up gate over every screen of the app.
void AddGrownUpGate(engine::Scene& scene);

}  // namespace app
