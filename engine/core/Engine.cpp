/*
 * Step advances the clock and then runs queued main-thread work, stages, component updates,
 * coroutines and delayed calls in a fixed order, with destruction and frame-end work near the end.
 * Destroy only queues a handle, and DestroyImmediate tears the target down and removes it from the
 * list that owns it. Code that calls back into components or services first moves the due items
 * out of the member list or collects handles, so the callbacks may queue or destroy more.
 * Constructing an engine remembers the previous current one, which its destructor restores.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/LifeCycle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
Engine* g_current = nullptr;

// Depth-first in hierarchy order; with activeOnly, an inactive object and its subtree are not
// visited.
void Walk(const SceneManager& scenes, const std::function<void(GameObject&)>& visit,
          bool activeOnly) {
    const auto subtree = [&](auto& self, GameObject& o) -> void {
        if (activeOnly && !o.activeSelf())
            return;
        visit(o);
        for (const auto& child : o.children())
            self(self, *child);
    };
    // The scene, root and child lists are iterated in place, so visit must not add, move or remove
    // objects. RunUpdates collects handles during the walk and calls the components afterwards for
    // this reason.
    for (const auto& scene : scenes.loadedScenes()) {
        for (const auto& root : scene->roots())
            subtree(subtree, *root);
    }
}
}  // namespace

Engine::Engine() : previous_(g_current) {
    for (const char* tag : {"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player",
                            "GameController"}) {
        tags_.insert(tag);
    }
    g_current = this;
}

Engine::~Engine() {
    // Scenes are unloaded while coroutines, delayed calls, services and Current() still work,
    // because component teardown may use them.
    scenes_.UnloadAll();
    coroutines_.StopEverything();
    invokes_.Clear();
    // Services go last, newest first, after every component that might use them.
    services_.clear();
    // Clearing the map destroyed no service, since this list holds a second reference to each.
    // Popping from the back is what sets the newest-first order.
    while (!serviceOrder_.empty())
        serviceOrder_.pop_back();
    if (g_current == this)
        g_current = previous_;
}

Engine* Engine::Current() {
    return g_current;
}

Connection Engine::OnStage(FrameStage stage, std::function<void()> handler) {
    return stages_[static_cast<int>(stage)].Subscribe([h = std::move(handler)] { h(); });
}

void Engine::RunStage(FrameStage stage) {
    if (auto it = stages_.find(static_cast<int>(stage)); it != stages_.end())
        it->second.Raise();
}

void Engine::Step(float dt) {
    time_.frameCount += 1;
    time_.unscaledDeltaTime = dt;
    // With a time scale of 0.5 and a dt of 0.02, deltaTime is 0.01 and game time advances by 0.01,
    // while unscaledTime advances by the full 0.02.
    time_.deltaTime = dt * time_.timeScale;
    time_.unscaledTime += dt;
    time_.time += static_cast<double>(time_.deltaTime);

    mainThread_.Drain();
    RunStage(FrameStage::Input);
    RunStage(FrameStage::EventSystem);
    RunStage(FrameStage::Gestures);
    RunUpdates();
    coroutines_.Step(Task::Phase::Update);
    invokes_.Step();
    RunStage(FrameStage::Tweens);
    RunStage(FrameStage::Render);
    coroutines_.Step(Task::Phase::EndOfFrame);
    // Destroys run before frame-end work, so an asset sweep due this frame no longer sees objects
    // that were destroyed in it.
    RunDeferredDestroys();
    RunDueFrameEndWork();
    RunStage(FrameStage::FrameEnd);
}

void Engine::RunDueFrameEndWork() {
    // Taken out first: the work or a completion listener may ask for more (another sweep, a
    // scene load), which grows the list and waits for a later frame.
    std::vector<FrameEndWork> due;
    std::erase_if(frameEndWork_, [&](FrameEndWork& pending) {
        // Work asked for with the current count during frame 5 runs at the end of frame 5. Asked
        // for between frames, it still carries 5 and runs at the end of frame 6, because the count
        // goes up at the start of Step.
        if (pending.dueFrame > time_.frameCount)
            return false;
        due.push_back(std::move(pending));
        return true;
    });
    for (FrameEndWork& pending : due) {
        pending.work(*pending.operation);
        pending.operation->Complete();
    }
}

void Engine::RunUpdates() {
    // Handles are kept because a callback may destroy components later in the list; those then
    // read null and are skipped. Components added during the passes are not in the list and wait
    // for the next frame.
    std::vector<Handle<Component>> live;
    ForEachActiveObject([&](GameObject& o) {
        if (!LifeCycle::IsLive(o))
            return;
        for (const auto& c : o.components()) {
            if (c->isActiveAndEnabled())
                live.emplace_back(c.get());
        }
    });
    // Separate passes make each Start in the list run before the first Update, and each Update
    // before the first LateUpdate.
    for (auto& c : live) {
        if (c && !c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
    }
    for (auto& c : live) {
        // The state is checked again here because earlier callbacks may have changed it. A
        // component enabled only after the Start pass has not started, so it gets no Update this
        // frame.
        if (c && c->started_ && c->isActiveAndEnabled())
            c->Update();
    }
    for (auto& c : live) {
        if (c && c->started_ && c->isActiveAndEnabled())
            c->LateUpdate();
    }
}

void Engine::Destroy(GameObject* object, float delay) {
    if (!object)
        return;
    // The delay counts in scaled game time, and a negative one acts as zero. At time 10 with a
    // delay of 2, the object goes at the end of the first frame whose time reaches 12.
    destroyQueue_.push_back({Handle<GameObject>(object), {}, time_.time + std::max(0.0f, delay)});
}

void Engine::Destroy(Component* component) {
    if (!component)
        return;
    destroyQueue_.push_back({{}, Handle<Component>(component), time_.time});
}

void Engine::RunDeferredDestroys() {
    // Teardown callbacks may call Destroy and grow the queue, so due entries are moved out first
    // and new requests wait for a later frame.
    std::vector<DeferredDestroy> due;
    std::erase_if(destroyQueue_, [&](DeferredDestroy& d) {
        if (d.due > time_.time)
            return false;
        due.push_back(std::move(d));
        return true;
    });
    for (auto& d : due) {
        // The handle reads null if an earlier entry already destroyed this object, for example
        // along with its parent.
        if (GameObject* o = d.object.Get())
            DestroyImmediate(o);
        if (Component* c = d.component.Get())
            DestroyImmediate(c);
    }
}

void Engine::DestroyImmediate(GameObject* object) {
    if (!object || object->destroying_)
        return;
    if (!object->parent_ && !object->scene_) {
        // A template root has no scene to remove it from; whoever holds it owns it.
        Log::Error("Can't destroy the template object '" + object->name() +
                   "'; its owner deletes it");
        return;
    }
    Handle<GameObject> handle(object);
    LifeCycle::TearDown(*object);
    GameObject* o = handle.Get();
    if (!o)
        return;  // a teardown callback destroyed it already
    // The owning list is chosen after teardown, since a callback may have given the object another
    // parent.
    auto& siblings = o->parent_ ? o->parent_->children_ : o->scene_->roots_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == o; });
    if (it == siblings.end())
        return;
    // Ownership leaves the list before the object is destroyed, so destructors that look at the
    // list find it already without this object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    owned.reset();
}

void Engine::DestroyImmediate(Component* component) {
    if (!component)
        return;
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("Can't destroy Transform component of '" + component->gameObject().name() +
                   "'. Destroy the scene object instead.");
        return;
    }
    Handle<Component> handle(component);
    LifeCycle::TearDown(*component);
    // A teardown callback may have destroyed the component or its whole object, so the pointer is
    // used again only if the handle still resolves.
    if (!handle)
        return;
    auto& list = component->gameObject_->components_;
    std::erase_if(list, [&](const auto& c) { return c.get() == component; });
}

AsyncOperationPtr Engine::UnloadUnusedAssets() {
    return AtFrameEnd(time_.frameCount, [this](AsyncOperation&) { sweepers_.Raise(); });
}

AsyncOperationPtr Engine::AtFrameEnd(long dueFrame, std::function<void(AsyncOperation&)> work) {
    auto operation = std::make_shared<AsyncOperation>();
    frameEndWork_.push_back({dueFrame, operation, std::move(work)});
    return operation;
}

Connection Engine::AddAssetSweeper(std::function<void()> sweep) {
    return sweepers_.Subscribe(std::move(sweep));
}

void Engine::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    Walk(scenes_, visit, false);
}

void Engine::ForEachActiveObject(const std::function<void(GameObject&)>& visit) const {
    Walk(scenes_, visit, true);
}

GameObject* Engine::FindActiveObject(std::string_view name) const {
    GameObject* found = nullptr;
    ForEachActiveObject([&](GameObject& o) {
        // The walk cannot be ended early, so the check on found keeps the first match in hierarchy
        // order while the remaining objects are still visited.
        if (!found && o.name() == name)
            found = &o;
    });
    return found;
}

std::vector<GameObject*> Engine::FindObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    ForEachActiveObject([&](GameObject& o) {
        if (o.CompareTag(tag))
            found.push_back(&o);
    });
    return found;
}

}  // namespace engine
