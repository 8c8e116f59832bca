/*
 * Loads scenes by running registered builders and unloads them again, keeping the list of loaded
 * scenes and one active scene. The asynchronous calls only queue a closure with the engine;
 * FinishLoad or FinishUnload does the work when it runs, while LoadSceneNow takes the same build
 * path at once. A build fills the scene first and activates its roots afterwards, and an unload
 * tears the roots down before the scene leaves the list.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/LifeCycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

SceneManager::~SceneManager() {
    // Done explicitly so that objects get their tear-down step while the scene list still exists;
    // destroying the members alone would skip it.
    UnloadAll();
}

void SceneManager::RegisterBuilder(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::HasBuilder(std::string_view name) const {
    return builders_.contains(name);
}

AsyncOperationPtr SceneManager::LoadScene(std::string_view name) {
    return QueueLoad(name, LoadSceneMode::Single);
}

AsyncOperationPtr SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return QueueLoad(name, mode);
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(std::string_view name) {
    // The closure keeps its own copy of the name, because the caller's view may be gone by the
    // time it runs.
    return engine_.AtFrameEnd(engine_.time().frameCount,
                              [this, name = std::string(name)](AsyncOperation& operation) {
                                  FinishUnload(name, operation);
                              });
}

AsyncOperationPtr SceneManager::QueueLoad(std::string_view name, LoadSceneMode mode) {
    return engine_.AtFrameEnd(engine_.time().frameCount,
                              [this, name = std::string(name), mode](AsyncOperation& operation) {
                                  FinishLoad(name, mode, operation);
                              });
}

Scene* SceneManager::LoadSceneNow(std::string_view name, LoadSceneMode mode) {
    if (!builders_.contains(name)) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it is not registered");
        return nullptr;
    }
    if (mode == LoadSceneMode::Single)
        UnloadAll();
    return Build(std::string(name));
}

Scene* SceneManager::Build(const std::string& name) {
    auto scene = std::make_unique<Scene>(engine_, name);
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    // Set before the builder runs, so code that asks for the active scene during the build gets
    // one. An additive load leaves an existing active scene in place.
    if (!active_)
        active_ = raw;
    // The name must be registered; both callers check that first.
    builders_.find(name)->second(*raw);
    raw->loaded_ = true;
    // Activation can destroy roots or add new ones, so the loop walks a copied list of handles and
    // skips those that have become null.
    std::vector<Handle<GameObject>> roots;
    for (const auto& root : raw->roots_)
        roots.emplace_back(root.get());
    for (auto& root : roots) {
        if (root && LifeCycle::IsLive(*root))
            LifeCycle::Activate(*root);
    }
    return raw;
}

Scene* SceneManager::activeScene() const {
    return active_;
}

void SceneManager::SetActiveScene(Scene* scene) {
    // Null and scenes that are not loaded here are ignored, so the active scene stays as it was.
    if (scene && std::any_of(scenes_.begin(), scenes_.end(),
                             [&](const auto& s) { return s.get() == scene; })) {
        active_ = scene;
    }
}

// With several copies of one scene loaded, the one loaded first is returned, and so is the one
// that unloading by name removes.
Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& s : scenes_) {
        if (s->name() == name)
            return s.get();
    }
    return nullptr;
}

Scene& SceneManager::EnsureActiveScene() {
    if (!active_) {
        scenes_.push_back(std::make_unique<Scene>(engine_, "Untitled"));
        active_ = scenes_.back().get();
        // No builder runs for this scene, so it counts as loaded from the start.
        active_->loaded_ = true;
    }
    return *active_;
}

void SceneManager::Unload(Scene& scene) {
    std::vector<Handle<GameObject>> roots;
    for (const auto& root : scene.roots_)
        roots.emplace_back(root.get());
    for (auto& root : roots) {
        if (root)
            LifeCycle::TearDown(*root);
    }
    scene.loaded_ = false;
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [&](const auto& s) { return s.get() == &scene; });
    // Ownership is taken out of the list first, so that while the scene is being destroyed it is
    // neither listed nor active. Unloading active A from A, B, C makes B active.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    if (active_ == &scene)
        active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    owned.reset();
}

void SceneManager::UnloadAll() {
    while (!scenes_.empty())
        Unload(*scenes_.back());
}

void SceneManager::FinishUnload(const std::string& name, AsyncOperation& operation) {
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        Log::Error("Scene to unload is invalid: " + name);
        operation.Fail("no loaded scene named " + name);
        return;
    }
    Unload(*scene);
}

void SceneManager::FinishLoad(const std::string& name, LoadSceneMode mode,
                              AsyncOperation& operation) {
    // Checked before anything is unloaded: an unknown name fails the operation and leaves the
    // current scenes alone.
    if (!builders_.contains(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
        operation.Fail("no scene named " + name);
        return;
    }
    if (mode == LoadSceneMode::Single)
        UnloadAll();
    Scene* scene = Build(name);
    if (mode == LoadSceneMode::Single)
        active_ = scene;
}

}  // namespace engine
