#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace app {

// The splash artwork: it grows, spins, slides and drops into place (each part switched off by
// ease type 0), stays, fades out, and then "Init" replaces the splash scene.
class Splash : public engine::Component {
    ENGINE_COMPONENT(Splash)

  public:
    float delay = 1.0f;
    float introDuration = 2.0f;
    float pauseDuration = 2.0f;
    float fadeDuration = 2.0f;
    engine::Ease easeTypeScale = engine::Ease::NotUsed;
    engine::Ease easeTypeRotate = engine::Ease::NotUsed;
    engine::Ease easeTypeMoveX = engine::Ease::NotUsed;
    // Also the easing of the fade.
    engine::Ease easeTypeMoveY = engine::Ease::NotUsed;
    // Not consulted: the splash always hands over to "Init".
    std::string nextScene;

  protected:
    void Start() override;

  private:
    engine::Task Animate();
    void SetUp();
    void StartIntro(engine::Vector3 restingScale);
    void StartFade();
};

}  // namespace app
