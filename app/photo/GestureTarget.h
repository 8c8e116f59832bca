#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/gestures/GestureRecognizer.h"
#include "engine/ui/Graphic.h"

namespace app {

// What a transform gesture saved of each object the first time it bound it, so that a double
// tap can put the object back. Entries of destroyed objects go with the next Forget.
template <typename State>
class SavedStates {
  public:
    // Keeps state for target unless it has one already.
    void SaveOnce(engine::Transform& target, State state) {
        if (!Find(target))
            entries_.emplace_back(&target, std::move(state));
    }
    State* Find(const engine::Transform& target) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const auto& entry) { return entry.first == &target; });
        return it == entries_.end() ? nullptr : &it->second;
    }
    void Forget(const engine::Transform& target) {
        std::erase_if(entries_, [&](const auto& entry) {
            return entry.first == &target || entry.first.IsNull();
        });
    }

  private:
    std::vector<std::pair<engine::Handle<engine::Transform>, State>> entries_;
};

// Binds obj as the gesture components' target when none is bound (with its graphic, saving its
// state once through capture when saveState); true when obj is the target. A gesture that
// begins on another object while one is bound is reset.
template <typename State, typename Capture>
bool BindGestureTarget(engine::Handle<engine::Transform>& target,
                       engine::Handle<engine::Graphic>& renderer, SavedStates<State>& saved,
                       engine::GameObject& obj, engine::GestureRecognizer* gesture, bool saveState,
                       Capture capture) {
    if (!target) {
        target = &obj.transform();
        renderer = obj.GetComponent<engine::Graphic>();
        if (saveState)
            saved.SaveOnce(*target, capture(*target));
        return true;
    }
    if (target.Get() != &obj.transform()) {
        if (gesture != nullptr)
            gesture->Reset();
        return false;
    }
    return true;
}

}  // namespace app
