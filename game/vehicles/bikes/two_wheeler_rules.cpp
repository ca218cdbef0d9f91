#include "game/vehicles/bikes/two_wheeler_rules.h"

#include <algorithm>
#include <cmath>

namespace game::two_wheeler {
namespace {

constexpr float kSteerRate = 4;           ///< of the way a second
constexpr float kSteerSpeedRate = 0.25f;  ///< the share of steering that top speed takes away
constexpr float kReleasedSteerRate = 5;   ///< how many times faster the steering comes back
constexpr float kIdleBrakeShare = 1.0f / 25;
constexpr float kFrontBrakeShare = 1.0f / 5;
constexpr float kPedalDeadZone = 0.05f;
constexpr float kSlowestReverse = 10;  ///< km/h, below which the rear wheel pulls backwards

float SpeedShare(float speed, float maxSpeed) {
    return maxSpeed > 0 ? std::abs(speed) / maxSpeed : 0;
}

}  // namespace

float SteerFraction(float seconds, float speed, float maxSpeed, bool stickReleased) {
    const float rate = seconds * kSteerRate * (1 - kSteerSpeedRate * SpeedShare(speed, maxSpeed));
    return std::clamp(stickReleased ? rate * kReleasedSteerRate : rate, 0.0f, 1.0f);
}

float LeanTarget(float maxLeanAngle, float steerInput, float speed, float maxSpeed, float speedToNextGear) {
    const float full = -maxLeanAngle * steerInput;
    if (speed > speedToNextGear) return full;
    return maxSpeed > 0 ? full * speed / maxSpeed : 0;
}

Brakes BrakesFor(float motorInput, bool reversing, float brake) {
    const float pedal = std::abs(motorInput);
    if (pedal <= kPedalDeadZone) return {brake * kIdleBrakeShare, brake * kIdleBrakeShare, false};
    if (motorInput < 0 && !reversing) return {pedal * kFrontBrakeShare * brake, brake * pedal, true};
    return {};
}

float ReverseTorque(float motorInput, float engineTorque, float share, float speed) {
    return std::abs(speed) < kSlowestReverse ? motorInput * engineTorque * share : 0;
}

}  // namespace game::two_wheeler
