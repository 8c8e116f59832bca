#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Particle.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// A CPU particle emitter, enough for a sparkle or a burst of confetti. Play emits a burst and
// then emissionRate particles a second for duration seconds (for ever when looping) from a
// disc of shapeRadius around the object; particles fly at startSpeed in a direction within
// spreadAngle of direction, fall with gravity and die after their lifetime. Every Play uses
// the same seed, so a run is repeatable. Each particle is drawn as one quad of its sprite
// (a solid square without one).
class ParticleSystem : public Renderable {
    ENGINE_COMPONENT(ParticleSystem)

  public:
    float duration = 1.0f;  // seconds of emission
    bool looping = false;
    bool playOnAwake = false;    // plays in Start
    float emissionRate = 10.0f;  // particles per second
    int burstCount = 0;          // particles emitted at once by Play
    int maxParticles = 500;

    float startLifetime = 1.0f;                      // seconds
    float startSpeed = 1.0f;                         // world units per second
    float speedVariation = 0.0f;                     // fraction of startSpeed, either way
    float startSize = 0.2f;                          // world units
    float sizeVariation = 0.0f;                      // fraction of startSize, either way
    float rotationSpeed = 0.0f;                      // most degrees per second, either way
    std::vector<Color> startColors{Color::White()};  // each particle takes one at random
    bool fadeOut = true;                             // alpha falls to zero over the lifetime

    Vector2 direction{0.0f, 1.0f};
    float spreadAngle = 360.0f;  // degrees, centred on direction
    float shapeRadius = 0.0f;    // world units
    Vector3 gravity;             // world units per second squared
    std::uint32_t seed = 1;
    std::shared_ptr<Sprite> sprite;

    // Starts emitting (with the burst); does nothing while already emitting.
    void Play();
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    // From Play until it is stopped, or its emission has ended and every particle has died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    void Emit(int count);
    // Advances the simulation; Update does this each frame with the frame's game time.
    void Simulate(float dt);

    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void Collect(const Camera& camera, DrawList& out) const override;

  protected:
    void Start() override;
    void Update() override;

  private:
    float Random01();
    float RandomAround(float value, float variation);
    Particle Spawn();
    void AgeParticles(float dt);
    void RunEmission(float dt);

    std::vector<Particle> particles_;
    std::mt19937 random_;
    bool playing_ = false;
    bool emitting_ = false;
    float emissionTime_ = 0.0f;
    float emissionCredit_ = 0.0f;
};

}  // namespace engine
