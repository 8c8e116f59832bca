#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Engine;
class GameObject;

// A loaded scene: a name and the root objects it owns, in hierarchy order.
class Scene final : public Object {
  public:
    Scene(Engine& engine, std::string name);
    ~Scene() override;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return *engine_; }
    // False while the scene is being built; objects wake up once it is loaded.
    bool isLoaded() const { return loaded_; }

    // A new root object. While the scene is being built, life-cycle steps wait for the load.
    GameObject* CreateRoot(std::string name);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    // The first object (active or not) at a slash-separated path from a root, or nullptr.
    GameObject* FindPath(std::string_view path) const;

  private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend class Instantiator;

    Engine* engine_;
    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
