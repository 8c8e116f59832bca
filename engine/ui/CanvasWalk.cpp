/*
 * Walks a canvas tree depth first, parents before children, and calls back for the graphics it
 * finds. Inherited state is passed down by value, so what one branch adds to alpha or clip does
 * not reach its siblings. The depth counter is the exception: it belongs to the walker and runs on
 * through the whole walk, which makes it the draw order.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenGeometry.h"

namespace engine {

namespace {

class Walker {
  public:
    Walker(Canvas& canvas, const std::function<void(Graphic&, const GraphicState&)>& visit,
           const GameObject* subtree)
        : canvas_(canvas), visit_(visit), subtree_(subtree) {}

    // inSubtree: object lies in the subtree, or there is none.
    void Visit(GameObject& object, GraphicState state, bool inSubtree) {
        if (!object.activeSelf())
            return;
        // Once true it stays true for all descendants. Without a subtree it is true from the first
        // call, so the null subtree_ is not dereferenced below.
        inSubtree = inSubtree || &object == subtree_;
        // Off the path down to the subtree nothing can be visited.
        if (!inSubtree && !subtree_->transform().IsChildOf(&object.transform()))
            return;
        for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
            if (!group->enabled())
                continue;
            // Nested groups multiply, so 0.5 inside 0.5 gives 0.25, while a single false flag
            // holds for everything beneath it.
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        }
        const Mask* mask = object.GetComponent<Mask>();
        if (mask && !mask->enabled())
            mask = nullptr;
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!inSubtree || !graphic->enabled())
                continue;
            // A separate copy keeps a hidden mask graphic from hiding the children too. It is
            // still visited and still takes a depth.
            GraphicState own = state;
            own.drawn = !mask || mask->showMaskGraphic;
            own.depth = depth_++;
            visit_(*graphic, own);
        }
        // The clip is narrowed after the object's own graphics were visited, so a mask limits its
        // descendants and not itself. This also runs above the subtree, whose graphics need the
        // clip of outer masks.
        if (mask) {
            if (auto* rect = object.GetComponent<RectTransform>()) {
                const Rect bounds = BoundsOf(ScreenCorners(canvas_, *rect));
                state.clip = state.clip ? state.clip->Intersection(bounds) : bounds;
            }
        }
        for (const auto& child : object.children())
            Visit(*child, state, inSubtree);
    }

  private:
    Canvas& canvas_;
    const std::function<void(Graphic&, const GraphicState&)>& visit_;
    const GameObject* subtree_;
    int depth_ = 0;
};

}  // namespace

void WalkCanvas(Canvas& canvas, const std::function<void(Graphic&, const GraphicState&)>& visit,
                const GameObject* subtree) {
    Walker(canvas, visit, subtree).Visit(canvas.gameObject(), GraphicState{}, subtree == nullptr);
}

}  // namespace engine
