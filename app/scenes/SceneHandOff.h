#pragma once

#include <string>

#include "engine/core/Component.h"

namespace app {

// Replaces every loaded scene with nextScene on its first frame.
class SceneHandOff : public engine::Component {
    ENGINE_COMPONENT(SceneHandOff)

  public:
    std::string nextScene;

  protected:
    void Start() override;
};

}  // namespace app
