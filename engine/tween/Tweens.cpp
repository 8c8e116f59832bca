/*
 * Runs the TweenManager in the engine's Tweens frame stage with that frame's deltaTime, and looks
 * the manager up through the current engine.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"

namespace engine {

Tweens::Tweens(Engine& engine)
    : stage_(engine.OnStage(FrameStage::Tweens,
                            [this, &engine] { manager_.Update(engine.time().deltaTime); })) {}

TweenManager& TweenService() {
    return Engine::Current()->GetService<Tweens>().manager();
}

}  // namespace engine
