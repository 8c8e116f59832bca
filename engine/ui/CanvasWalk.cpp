#include "engine/ui/CanvasWalk.h"

#include "engine/core/GameObject.h"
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
    Walker(Canvas& canvas, const std::function<void(Graphic&, const GraphicState&)>& visit)
        : canvas_(canvas), visit_(visit) {}

    void Visit(GameObject& object, GraphicState state) {
        if (!object.activeSelf())
            return;
        for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
            if (!group->enabled())
                continue;
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        }
        const Mask* mask = object.GetComponent<Mask>();
        if (mask && !mask->enabled())
            mask = nullptr;
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->enabled())
                continue;
            GraphicState own = state;
            own.drawn = !mask || mask->showMaskGraphic;
            own.depth = depth_++;
            visit_(*graphic, own);
        }
        if (mask) {
            if (auto* rect = object.GetComponent<RectTransform>()) {
                const Rect bounds = BoundsOf(ScreenCorners(canvas_, *rect));
                state.clip = state.clip ? state.clip->Intersection(bounds) : bounds;
            }
        }
        for (const auto& child : object.children())
            Visit(*child, state);
    }

  private:
    Canvas& canvas_;
    const std::function<void(Graphic&, const GraphicState&)>& visit_;
    int depth_ = 0;
};

}  // namespace

void WalkCanvas(Canvas& canvas, const std::function<void(Graphic&, const GraphicState&)>& visit) {
    Walker(canvas, visit).Visit(canvas.gameObject(), GraphicState{});
}

}  // namespace engine
