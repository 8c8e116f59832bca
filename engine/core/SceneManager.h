#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

class Engine;
class Scene;

enum class LoadSceneMode { Single, Additive };

// Scenes by name: a registry of builders, loading (single mode replaces every loaded scene;
// additive adds one next to them), unloading, and the active scene that receives new
// run-time objects. Loads and unloads complete at the end of the frame they are asked in (of
// the next frame when asked between frames or by frame-end work), through the engine's
// frame-end work, in the order they were asked for.
class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine) : engine_(engine) {}
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void RegisterBuilder(std::string name, Builder builder);
    bool HasBuilder(std::string_view name) const;

    // Replaces every loaded scene with a fresh copy of that scene.
    AsyncOperationPtr LoadScene(std::string_view name);
    AsyncOperationPtr LoadSceneAsync(std::string_view name,
                                     LoadSceneMode mode = LoadSceneMode::Additive);
    AsyncOperationPtr UnloadSceneAsync(std::string_view name);
    // Builds and activates a scene immediately (start-up and tests).
    Scene* LoadSceneNow(std::string_view name, LoadSceneMode mode);

    Scene* activeScene() const;
    void SetActiveScene(Scene* scene);
    Scene* GetSceneByName(std::string_view name) const;
    const std::vector<std::unique_ptr<Scene>>& loadedScenes() const { return scenes_; }
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    // An empty scene to hold run-time objects when nothing is loaded.
    Scene& EnsureActiveScene();

    void UnloadAll();

  private:
    AsyncOperationPtr QueueLoad(std::string_view name, LoadSceneMode mode);
    void FinishLoad(const std::string& name, LoadSceneMode mode, AsyncOperation& operation);
    void FinishUnload(const std::string& name, AsyncOperation& operation);
    void Unload(Scene& scene);
    Scene* Build(const std::string& name);

    Engine& engine_;
    std::map<std::string, Builder, std::less<>> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
};

}  // namespace engine
