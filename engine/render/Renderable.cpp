/*
 * Forwards to Collect only when this object's transform is root's or a descendant of it.
 */
#include "engine/render/Renderable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void Renderable::CollectWithin(const Camera& camera, const GameObject& root, DrawList& out) const {
    if (LiesWithin(root))
        Collect(camera, out);
}

bool Renderable::LiesWithin(const GameObject& root) const {
    return transform().IsChildOf(&root.transform());
}

}  // namespace engine
