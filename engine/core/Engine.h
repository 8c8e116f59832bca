#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/CoroutineScheduler.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

class Component;

// The steps of a frame that services above the core plug into, in frame order.
enum class FrameStage {
    Input,        // platform events become input state
    EventSystem,  // presses, releases, clicks and drags on interface elements and touch shapes
    Gestures,     // recognizers see the touches
    Tweens,       // after updates, coroutines and delayed calls
    Render,       // cameras produce draw lists; the backend draws them
    FrameEnd,     // after deferred destroys and asynchronous operations
};

// The game engine: loaded scenes, game time and the frame loop. There is one current engine
// (the app runs one engine at a time), reached through Current(); constructing one
// makes it current until it is destroyed.
class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    // Runs one frame of dt seconds (scaled by the time scale).
    void Step(float dt);
    const Time& time() const { return time_; }
    void SetTimeScale(float scale) { time_.timeScale = scale; }

    SceneManager& scenes() { return scenes_; }
    CoroutineScheduler& coroutines() { return coroutines_; }
    InvokeScheduler& invokes() { return invokes_; }
    MainThreadQueue& mainThread() { return mainThread_; }

    // Services that live as long as the engine (tween manager, gesture host, input, ...),
    // created on first use.
    template <typename T>
    T& GetService() {
        auto& slot = services_[std::type_index(typeid(T))];
        if (!slot) {
            auto service = std::make_shared<T>(*this);
            slot = service;
            serviceOrder_.push_back(service);
        }
        return *static_cast<T*>(slot.get());
    }
    template <typename T>
    T* FindService() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Hooks a service into a step of the frame; runs in the order added.
    [[nodiscard]] Connection OnStage(FrameStage stage, std::function<void()> handler);

    // Tag list: "Untagged" and the engine's defaults, plus what the app adds.
    void AddTag(std::string tag) { tags_.insert(std::move(tag)); }
    bool HasTag(std::string_view tag) const { return tags_.contains(std::string(tag)); }

    // Destroys at the end of the frame (after delay seconds when given). The object stays
    // usable until then.
    void Destroy(GameObject* object, float delay = 0.0f);
    void Destroy(Component* component);
    // Destroys at once; for engine internals and tests.
    void DestroyImmediate(GameObject* object);
    void DestroyImmediate(Component* component);

    // Releases assets nothing refers to, through the registered sweepers, at the end of this
    // frame (of the next one when asked between frames or by frame-end work).
    AsyncOperationPtr UnloadUnusedAssets();
    [[nodiscard]] Connection AddAssetSweeper(std::function<void()> sweep);

    // Runs work at the end of frame dueFrame (or of the first frame stepped after it) and then
    // completes the operation, unless work failed it. Scene loads and unloads and the asset
    // sweep all come through here, so work asked for together is carried out in the order
    // asked: a module change's unload, sweep and load follow each other at one frame's end.
    AsyncOperationPtr AtFrameEnd(long dueFrame, std::function<void(AsyncOperation&)> work);

    // First active component of type T in the loaded scenes, in hierarchy order.
    template <typename T>
    T* FindObjectOfType() const {
        T* found = nullptr;
        ForEachActiveObject([&](GameObject& o) {
            if (!found)
                found = o.GetComponent<T>();
        });
        return found;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        ForEachActiveObject([&](GameObject& o) {
            for (T* t : o.GetComponents<T>())
                found.push_back(t);
        });
        return found;
    }
    GameObject* FindActiveObject(std::string_view name) const;
    std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) const;
    // Visits every object of every loaded scene depth-first, in hierarchy order.
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;
    // The same, for the objects active in the hierarchy only: an inactive object's subtree is
    // skipped whole rather than walked object by object.
    void ForEachActiveObject(const std::function<void(GameObject&)>& visit) const;

  private:
    void RunStage(FrameStage stage);
    void RunUpdates();
    void RunDeferredDestroys();
    void RunDueFrameEndWork();

    Engine* previous_;
    Time time_;
    CoroutineScheduler coroutines_{time_};
    InvokeScheduler invokes_{time_};
    MainThreadQueue mainThread_;
    SceneManager scenes_{*this};
    std::set<std::string> tags_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::shared_ptr<void>> serviceOrder_;
    std::unordered_map<int, Event<>> stages_;
    Event<> sweepers_;
    struct DeferredDestroy {
        Handle<GameObject> object;
        Handle<Component> component;
        double due;
    };
    std::vector<DeferredDestroy> destroyQueue_;
    struct FrameEndWork {
        long dueFrame;
        AsyncOperationPtr operation;
        std::function<void(AsyncOperation&)> work;
    };
    std::vector<FrameEndWork> frameEndWork_;
};

}  // namespace engine
