/*
 * Plays a timed splash sequence as one coroutine and then loads the next scene. SetUp puts the
 * object into its displaced start pose before the delay, StartIntro tweens it back, and StartFade
 * tweens its opacity to 0. The tweens run alongside the coroutine, so the waits alone set the
 * pace.
 */
#include "app/shell/Splash.h"

#include "app/shell/Opacity.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace app {

namespace {

constexpr float kSpinDegrees = 180.0f;
constexpr float kSlideOffset = -4.5f;
constexpr float kDropOffset = 10.0f;

bool On(engine::Ease ease) {
    return ease != engine::Ease::NotUsed;
}

// Moves along the object's own axis; its rotation (the spin-in) turns the direction.
void MoveAlongOwnAxis(engine::Transform& t, engine::Vector3 localDirection) {
    // After a half turn from no rotation, the slide (-4.5, 0, 0) becomes (4.5, 0, 0).
    t.Translate(t.rotation() * localDirection);
}

}  // namespace

void Splash::Start() {
    StartCoroutine("Animate", Animate());
}

engine::Task Splash::Animate() {
    // Read before SetUp, which may set the scale to zero and so lose the size to grow back to.
    const engine::Vector3 restingScale = transform().localScale();
    SetUp();
    co_await engine::WaitForSeconds{delay};
    StartIntro(restingScale);
    // This wait starts together with the intro tweens, not after them: with both at 2 seconds, the
    // fade begins as the intro ends.
    co_await engine::WaitForSeconds{pauseDuration};
    StartFade();
    co_await engine::WaitForSeconds{fadeDuration};
    engine()->scenes().LoadScene("Init");
}

void Splash::SetUp() {
    engine::Transform& t = transform();
    if (On(easeTypeScale))
        t.SetLocalScale(engine::Vector3::Zero());
    // The rotation has to come before the moves, since their directions are taken from the turned
    // object.
    if (On(easeTypeRotate))
        t.Rotate({0.0f, 0.0f, kSpinDegrees});
    if (On(easeTypeMoveX))
        MoveAlongOwnAxis(t, {kSlideOffset, 0.0f, 0.0f});
    if (On(easeTypeMoveY))
        MoveAlongOwnAxis(t, {0.0f, kDropOffset, 0.0f});
}

void Splash::StartIntro(engine::Vector3 restingScale) {
    engine::TweenManager& tweens = engine::TweenService();
    if (On(easeTypeScale)) {
        tweens.Start(engine::LocalScaleTarget(transform()), restingScale,
                     engine::TweenSettings(introDuration, easeTypeScale));
    }
    // Rotation and position end at 0 whatever the scene had set; the scale alone returns to its
    // captured value.
    if (On(easeTypeRotate)) {
        tweens.Start(engine::RotationZTarget(transform()), 0.0f,
                     engine::TweenSettings(introDuration, easeTypeRotate));
    }
    if (On(easeTypeMoveX)) {
        tweens.Start(engine::PositionXTarget(transform()), 0.0f,
                     engine::TweenSettings(introDuration, easeTypeMoveX));
    }
    if (On(easeTypeMoveY)) {
        tweens.Start(engine::PositionYTarget(transform()), 0.0f,
                     engine::TweenSettings(introDuration, easeTypeMoveY));
    }
}

// Without an opacity target nothing fades, but Animate still waits out fadeDuration before it
// loads the scene.
void Splash::StartFade() {
    // Ease type 0 eases linearly in the tween service.
    if (auto target = OpacityTarget(gameObject()))
        engine::TweenService().Start(*std::move(target), 0.0f,
                                     engine::TweenSettings(fadeDuration, easeTypeMoveY));
}

}  // namespace app
