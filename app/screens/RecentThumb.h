#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace app {

// One recent photo on the landing screen: its button's press raises Click with the photo's
// path.
class RecentThumb : public engine::Component {
    ENGINE_COMPONENT(RecentThumb)

  public:
    // Character for character as in the recents list.
    std::string myPath;
    engine::Event<const std::string&> Click;

    void HandleClick();

    const engine::MethodTable& Methods() const override;
};

}  // namespace app
