#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/LifeCycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

SceneManager::~SceneManager() {
    UnloadAll();
}

void SceneManager::RegisterBuilder(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::HasBuilder(std::string_view name) const {
    return builders_.contains(name);
}

AsyncOperationPtr SceneManager::LoadScene(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    pending_.push_back({Pending::Kind::Load, std::string(name), LoadSceneMode::Single, op,
                        engine_.time().frameCount});
    return op;
}

AsyncOperationPtr SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    pending_.push_back(
        {Pending::Kind::Load, std::string(name), mode, op, engine_.time().frameCount + 1});
    return op;
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    pending_.push_back({Pending::Kind::Unload, std::string(name), LoadSceneMode::Additive, op,
                        engine_.time().frameCount + 1});
    return op;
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
    if (!active_)
        active_ = raw;
    builders_.find(name)->second(*raw);
    raw->loaded_ = true;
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
    if (scene && std::any_of(scenes_.begin(), scenes_.end(),
                             [&](const auto& s) { return s.get() == scene; })) {
        active_ = scene;
    }
}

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

void SceneManager::ProcessPending() {
    const long frame = engine_.time().frameCount;
    std::vector<Pending> due;
    std::erase_if(pending_, [&](Pending& p) {
        if (p.dueFrame > frame)
            return false;
        due.push_back(std::move(p));
        return true;
    });
    for (Pending& p : due) {
        if (p.kind == Pending::Kind::Unload) {
            Scene* scene = GetSceneByName(p.name);
            if (!scene) {
                Log::Error("Scene to unload is invalid: " + p.name);
                p.operation->Fail("no loaded scene named " + p.name);
                continue;
            }
            Unload(*scene);
            p.operation->Complete();
            continue;
        }
        if (!builders_.contains(p.name)) {
            Log::Error("Scene '" + p.name + "' couldn't be loaded because it is not registered");
            p.operation->Fail("no scene named " + p.name);
            continue;
        }
        if (p.mode == LoadSceneMode::Single)
            UnloadAll();
        Scene* scene = Build(p.name);
        if (p.mode == LoadSceneMode::Single)
            active_ = scene;
        p.operation->Complete();
    }
}

}  // namespace engine
