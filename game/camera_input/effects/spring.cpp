/*
 * Steps a damped spring through time.
 */
#include "game/camera_input/effects/spring.h"

namespace game {

void Spring::Setup(float mass, float distance, float springConstant, float damping) {
    mass_ = mass;
    distance_ = distance;
    springConstant_ = springConstant;
    damping_ = damping;
    velocity_ = 0;
}

float Spring::Calculate(float deltaTime) {
    if (mass_ <= 0) return distance_;
    const float force = -springConstant_ * distance_ - velocity_ * damping_;
    // Velocity is updated first and the new one moves the mass: from rest at distance 1, with mass
    // 1, constant 100 and a step of 0.01, it becomes -1 and the distance 0.99.
    velocity_ += force / mass_ * deltaTime;
    distance_ += velocity_ * deltaTime;
    return distance_;
}

}  // namespace game
