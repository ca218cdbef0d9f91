#pragma once

namespace game {

/// A damped mass on a spring, moving along one line.
class Spring {
public:
    /// Starts at rest, pulled out by a distance.
    void Setup(float mass, float distance, float springConstant, float damping);
    /// Advances the spring and gives its displacement. Without mass it stays where it is.
    float Calculate(float deltaTime);
    void AddForce(float velocityChange) { velocity_ += velocityChange; }

private:
    float mass_ = 0;
    float distance_ = 0;
    float springConstant_ = 0;
    float damping_ = 0;
    float velocity_ = 0;
};

}  // namespace game
