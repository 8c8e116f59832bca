#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace app {

// Holds the layout node meant for copies of a draw pad. It makes no copies: duplicatePad, like
// its first-frame and per-frame steps, does nothing.
class DrawPadDuplicator : public engine::Component {
    ENGINE_COMPONENT(DrawPadDuplicator)

  public:
    engine::Handle<engine::GameObject> drawPadContainer;

    void duplicatePad() {}

    const engine::MethodTable& Methods() const override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override;
};

}  // namespace app
