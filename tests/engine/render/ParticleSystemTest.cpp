/*
 * Checks how a particle system emits, ages, moves and draws its particles. Tests set the public
 * fields first, then call Play, which emits the burst at once, and then Simulate, which advances
 * time by the given seconds; this makes counts and positions predictable without running frames.
 * Playing and emitting are separate states: emission can end while living particles keep the
 * system playing. The last two tests follow the particles into the camera's draw list and through
 * the harness's frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

using engine::Color;
using engine::ParticleSystem;
using engine::Vector3;
using testing_support::RenderTestScene;

ParticleSystem* AddEmitter(RenderTestScene& scene, Vector3 at = {}) {
    auto* object = scene.harness.CreateObject("sparkle");
    object->transform().SetPosition(at);
    return object->AddComponent<ParticleSystem>();
}

TEST(ParticleSystem, PlayEmitsTheBurstAndThenTheRate) {
    RenderTestScene scene;
    auto* ps = AddEmitter(scene);
    ps->burstCount = 5;
    ps->emissionRate = 20;
    ps->startLifetime = 10;
    ps->duration = 2;
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 5);
    // Half a second at 20 per second adds 10 to the burst of 5.
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 15);
    ps->Simulate(5.0f);  // emission stops at the end of the duration
    // The 1.5 s left of the duration add 30, giving 45. Only 5.5 s have passed in all, less than
    // the lifetime of 10, so none has died.
    EXPECT_EQ(ps->particleCount(), 45);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // particles still alive
}

TEST(ParticleSystem, StopsPlayingWhenTheLastParticleDies) {
    RenderTestScene scene;
    auto* ps = AddEmitter(scene);
    ps->burstCount = 3;
    ps->emissionRate = 0;
    ps->duration = 0.5f;
    ps->startLifetime = 1.0f;
    ps->Play();
    // Emission is over at 0.5 s but the particles live until 1.0 s, so the system still plays at
    // 0.6 s and has ended at 1.1 s.
    ps->Simulate(0.6f);
    EXPECT_TRUE(ps->isPlaying());
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST(ParticleSystem, LoopingKeepsEmitting) {
    RenderTestScene scene;
    auto* ps = AddEmitter(scene);
    ps->looping = true;
    ps->duration = 1;
    ps->emissionRate = 4;
    ps->startLifetime = 0.5f;
    ps->Play();
    // The steps add up to 10 s, ten times the duration. At 4 per second and a lifetime of 0.5 s, 4
    // × 0.5 = 2 particles are alive at the end.
    for (int i = 0; i < 40; ++i)
        ps->Simulate(0.25f);
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 2);
}

struct StopCase {
    engine::ParticleStopBehavior behavior;
    int particlesLeft;
};

class ParticleStop : public testing::TestWithParam<StopCase> {};

TEST_P(ParticleStop, StopEndsPlayingAndClearsOnlyWhenAsked) {
    RenderTestScene scene;
    auto* ps = AddEmitter(scene);
    ps->burstCount = 4;
    ps->emissionRate = 100;
    ps->Play();
    ps->Stop(GetParam().behavior);
    // An explicit Stop ends playing at once even if particles remain, unlike a run that ends by
    // itself, which plays on until the last one dies.
    EXPECT_FALSE(ps->isPlaying());
    // At 100 per second this step would add 10 particles if emission were still on.
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), GetParam().particlesLeft);
    // Play after Stop starts again, as the sparkle hint does.
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    Behaviors, ParticleStop,
    testing::Values(StopCase{engine::ParticleStopBehavior::StopEmitting, 4},
                    StopCase{engine::ParticleStopBehavior::StopEmittingAndClear, 0}));

TEST(ParticleSystem, TheSameSeedGivesTheSameRun) {
    RenderTestScene scene;
    auto* a = AddEmitter(scene);
    auto* b = AddEmitter(scene);
    auto* c = AddEmitter(scene);
    // The other two systems keep the default seed, so they must match each other and differ from
    // this one.
    c->seed = 2;
    for (auto* ps : {a, b, c}) {
        ps->burstCount = 20;
        ps->emissionRate = 0;
        ps->speedVariation = 0.5f;
        ps->startColors = {Color::Red(), Color::Green(), Color::Blue()};
        ps->Play();
        ps->Simulate(0.3f);
    }
    // Must be fatal on failure, because the loop below indexes 20 particles.
    ASSERT_EQ(a->particleCount(), 20);
    bool allSame = true;
    bool anyDiffers = false;
    for (int i = 0; i < 20; ++i) {
        allSame = allSame && a->particles()[i].position == b->particles()[i].position &&
                  a->particles()[i].color == b->particles()[i].color;
        anyDiffers = anyDiffers || !(a->particles()[i].position == c->particles()[i].position);
    }
    EXPECT_TRUE(allSame);
    EXPECT_TRUE(anyDiffers);
}

TEST(ParticleSystem, ParticlesFlyWithinTheSpreadAndFallWithGravity) {
    RenderTestScene scene;
    auto* ps = AddEmitter(scene, {1, 2, -10});
    ps->burstCount = 50;
    ps->emissionRate = 0;
    ps->startSpeed = 2;
    ps->direction = {0, 1};
    ps->spreadAngle = 60;
    ps->startLifetime = 5;
    ps->Play();
    ps->Simulate(0.5f);
    for (const auto& p : ps->particles()) {
        // At 2 units per second, 0.5 s covers 1 unit. The spread of 60° is the full angle, so the
        // upward part is at least cos 30°, about 0.866.
        const Vector3 moved = p.position - Vector3{1, 2, -10};
        EXPECT_NEAR(moved.Magnitude(), 1.0f, 1e-4f);
        EXPECT_GE(moved.y, std::cos(30.0f * engine::kDeg2Rad) - 1e-4f);  // within ±30°
        EXPECT_FLOAT_EQ(p.position.z, -10.0f);
    }

    auto* confetti = AddEmitter(scene);
    confetti->burstCount = 1;
    confetti->emissionRate = 0;
    confetti->startSpeed = 0;
    confetti->gravity = {0, -10, 0};
    confetti->Play();
    confetti->Simulate(0.5f);
    EXPECT_NEAR(confetti->particles()[0].velocity.y, -5.0f, 1e-4f);
    // The velocity is known, -10 × 0.5 = -5, but the distance fallen depends on how a step is
    // integrated, so only its sign is checked.
    EXPECT_LT(confetti->particles()[0].position.y, 0.0f);
}

TEST(ParticleSystem, EachParticleBecomesAFadingQuad) {
    RenderTestScene scene(1000, 1000);  // 100 px per unit
    auto* ps = AddEmitter(scene, {1, 0, 0});
    ps->burstCount = 2;
    ps->emissionRate = 0;
    ps->startSpeed = 0;
    ps->startSize = 0.5f;
    ps->startLifetime = 2;
    ps->startColors = {Color::Green()};
    ps->sprite = RenderTestScene::SolidSprite(4, 4, {255, 255, 255, 255});
    ps->Play();
    ps->Simulate(0.5f);

    const auto quads = scene.camera->BuildDrawList().quads;
    ASSERT_EQ(quads.size(), 2u);
    for (const auto& quad : quads) {
        EXPECT_EQ(quad.texture, ps->sprite->texture);
        // A quarter of the 2 s lifetime has gone, so alpha is 1 - 0.5 / 2 = 0.75.
        EXPECT_NEAR(quad.tint.a, 0.75f, 1e-4f);
        EXPECT_EQ(quad.tint.g, 1.0f);
        engine::Vector2 centre;
        for (const auto& c : quad.corners)
            centre += c * 0.25f;
        EXPECT_NEAR(centre.x, 600.0f, 1e-3f);
        EXPECT_NEAR(centre.y, 500.0f, 1e-3f);
        // The size comes from startSize, 0.5 units or 50 pixels, and not from the 4 × 4 sprite.
        // The diagonal of a square is the same however the quad is turned.
        EXPECT_NEAR((quad.corners[0] - quad.corners[2]).Magnitude(), 50.0f * std::sqrt(2.0f),
                    1e-2f);
    }
}

TEST(ParticleSystem, UpdatesEveryFrameInTheEngine) {
    RenderTestScene scene;
    auto* ps = AddEmitter(scene);
    // There is no call to Play or Simulate here: with this flag set, the frames run by the harness
    // must both start the system and advance it.
    ps->playOnAwake = true;
    ps->emissionRate = 60;
    ps->startLifetime = 10;
    scene.harness.RunFor(0.5);
    EXPECT_TRUE(ps->isPlaying());
    // 60 × 0.5 = 30, and one either way allows for where the frame boundaries fall.
    EXPECT_NEAR(ps->particleCount(), 30, 1);
}

}  // namespace
