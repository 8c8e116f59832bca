/*
 * Makes duplicatePad callable by name on top of the base component's methods, and shows the
 * container handle to reference visitors.
 */
#include "app/drawing/DrawPadDuplicator.h"

#include "engine/core/ReferenceVisitor.h"

namespace app {

const engine::MethodTable& DrawPadDuplicator::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(&Component::Methods())
            .Add("duplicatePad", &DrawPadDuplicator::duplicatePad);
    return table;
}

void DrawPadDuplicator::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(drawPadContainer);
}

}  // namespace app
