#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// One live particle of a ParticleSystem, in world space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    float rotation = 0.0f;         // degrees, counter-clockwise on screen
    float angularVelocity = 0.0f;  // degrees per second
    Color color = Color::White();
};

}  // namespace engine
