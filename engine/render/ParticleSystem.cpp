/*
 * Simulates particles on the CPU and emits one quad for each when a camera collects them. Play
 * reseeds the generator and spawns the burst; Update then feeds frame time to Simulate, which ages
 * the living before emitting new ones. Two flags steer this: emitting_ ends with the duration,
 * while playing_ lasts until the last particle has died, unless Stop clears both. Particles left
 * alive by Stop go on moving and ageing.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

void ParticleSystem::Play() {
    if (playing_ && emitting_)
        return;
    // Reseeding comes before the burst, which already draws random numbers. Particles still alive
    // from an earlier run are kept and count towards maxParticles.
    random_.seed(seed);
    playing_ = true;
    emitting_ = true;
    emissionTime_ = 0.0f;
    emissionCredit_ = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
    playing_ = false;
    emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear)
        particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && particleCount() < maxParticles; ++i)
        particles_.push_back(Spawn());
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f)
        return;
    // Ageing goes first, so particles spawned in this step start at age zero and are not moved
    // until the next.
    AgeParticles(dt);
    if (emitting_)
        RunEmission(dt);
    if (playing_ && !emitting_ && particles_.empty())
        playing_ = false;
}

void ParticleSystem::Start() {
    if (playOnAwake)
        Play();
}

void ParticleSystem::Update() {
    if (Engine* e = engine())
        Simulate(e->time().deltaTime);
}

// Portable across standard libraries, unlike the distributions, so a seed gives the same run
// everywhere.
float ParticleSystem::Random01() {
    // Keeps the top 24 bits, which a float holds exactly; the largest result is 16777215/16777216,
    // so 1 is never reached.
    return static_cast<float>(random_() >> 8) * (1.0f / 16777216.0f);
}

float ParticleSystem::RandomAround(float value, float variation) {
    // A value of 2 with variation 0.25 gives 1.5 up to 2.5.
    return value * (1.0f + variation * (2.0f * Random01() - 1.0f));
}

// The order of the random draws is part of a seeded run: adding, removing or moving one changes
// the particles that follow.
Particle ParticleSystem::Spawn() {
    Particle p;
    const float placeAngle = Random01() * 2.0f * std::numbers::pi_v<float>;
    // The square root spreads points evenly over the disc's area; without it they would crowd the
    // centre.
    const float placeRadius = shapeRadius * std::sqrt(Random01());
    p.position = transform().position() +
                 Vector3{std::cos(placeAngle) * placeRadius, std::sin(placeAngle) * placeRadius, 0};
    const float heading =
        std::atan2(direction.y, direction.x) + (Random01() - 0.5f) * spreadAngle * kDeg2Rad;
    const float speed = RandomAround(startSpeed, speedVariation);
    p.velocity = Vector3{std::cos(heading) * speed, std::sin(heading) * speed, 0};
    p.lifetime = startLifetime;
    p.size = RandomAround(startSize, sizeVariation);
    p.rotation = Random01() * 360.0f;
    p.angularVelocity = rotationSpeed * (2.0f * Random01() - 1.0f);
    if (!startColors.empty()) {
        const auto pick = static_cast<std::size_t>(Random01() * startColors.size());
        // The product can round up to the size itself, so the index is capped at the last colour.
        p.color = startColors[std::min(pick, startColors.size() - 1)];
    }
    return p;
}

void ParticleSystem::AgeParticles(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::RunEmission(float dt) {
    float emitDt = dt;
    // The last step emits only for the time left: at 0.9 of a 1 second duration, a step of 0.25
    // counts as 0.1.
    if (!looping && emissionTime_ + dt >= duration) {
        emitDt = std::max(0.0f, duration - emissionTime_);
        emitting_ = false;
    }
    emissionTime_ += dt;
    // Carries fractions of a particle between steps. At 10 a second and steps of 0.016, each adds
    // 0.16; the seventh reaches 1.12, emits one and keeps 0.12. Particles refused by maxParticles
    // are not owed later.
    emissionCredit_ += emissionRate * emitDt;
    const int count = static_cast<int>(emissionCredit_);
    emissionCredit_ -= static_cast<float>(count);
    Emit(count);
}

void ParticleSystem::Collect(const Camera& camera, DrawList& out) const {
    const float ppu = camera.PixelsPerUnit();
    for (const Particle& p : particles_) {
        const Vector2 centre = camera.WorldToScreenPoint(p.position).XY();
        const float half = p.size * ppu * 0.5f;
        const float c = std::cos(p.rotation * kDeg2Rad) * half;
        const float s = std::sin(p.rotation * kDeg2Rad) * half;
        // Half-edges of the rotated square, already scaled to pixels, so the corners are plain
        // sums and differences.
        const Vector2 right{c, s};
        const Vector2 up{-s, c};
        DrawQuad quad;
        quad.corners = {centre - right - up, centre + right - up, centre + right + up,
                        centre - right + up};
        if (sprite && sprite->texture) {
            quad.texture = sprite->texture;
            quad.uvs = sprite->UVs();
        }
        const float fade = fadeOut ? 1.0f - Clamp01(p.age / p.lifetime) : 1.0f;
        quad.tint = p.color.WithAlpha(p.color.a * fade);
        out.quads.push_back(std::move(quad));
    }
}

}  // namespace engine
