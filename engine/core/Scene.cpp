/*
 * Creates a scene's root objects and finds objects by path, handing what follows the root's name
 * to that root's transform.
 */
#include "engine/core/Scene.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LifeCycle.h"
#include "engine/core/Transform.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Scene::~Scene() {
    roots_.clear();
}

GameObject* Scene::CreateRoot(std::string name) {
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = object.get();
    raw->scene_ = this;
    roots_.push_back(std::move(object));
    // The object already knows its scene and is owned by it when activation starts.
    if (LifeCycle::IsLive(*raw))
        LifeCycle::Activate(*raw);
    return raw;
}

GameObject* Scene::FindPath(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name() != rootName)
            continue;
        if (slash == std::string_view::npos)
            return root.get();
        // A miss goes on to the next root of the same name: with two roots A, only the second
        // holding B, "A/B" still finds B.
        if (Transform* t = root->transform().Find(path.substr(slash + 1)))
            return &t->gameObject();
    }
    return nullptr;
}

}  // namespace engine
