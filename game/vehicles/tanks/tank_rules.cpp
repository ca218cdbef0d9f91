/*
 * Computes a tank's drive and brake torques, barrel pitch limit, turret turning share and engine
 * sound targets as plain functions of their arguments. Nothing is remembered between calls, so a
 * caller passes the current input, speeds and limits every time.
 */
#include "game/vehicles/tanks/tank_rules.h"

#include <algorithm>
#include <cmath>

namespace game::tank {
namespace {

constexpr float kCreepSpeed = 25;  ///< displayed speed below which a released tank creeps to a halt
constexpr float kSteerDeadZone = 0.1f;
constexpr float kCreepShare = 1.0f / 5;
constexpr float kBackingInput = -0.1f;
constexpr float kStillRolling = 50;  ///< rpm of the first left wheel
constexpr float kLowestPitch = 0.4f;
constexpr float kPitchRange = 0.6f;
constexpr float kQuietest = 0.35f;
constexpr float kLoudest = 0.85f;

}  // namespace

float TrackTorque(const TrackInput& input, float engineTorque, float torqueShare) {
    // Reverse is decided first, so the ground and wheel speed checks below do not apply to it.
    if (input.Reversing) return input.Speed < kSlowestReverse ? input.Motor * engineTorque : 0;
    if (!input.Grounded || std::abs(input.Rpm) >= kMaxWheelRpm) return 0;
    // Full throttle with Steer 0.5 gives the left track 1 (1.5 clamped) and the right track 0.5.
    const float drive = std::clamp(
        std::clamp(input.Motor, 0.0f, 1.0f) + std::clamp(input.Steer * input.Side, -1.0f, 1.0f), -1.0f, 1.0f);
    return drive * engineTorque * torqueShare;
}

float BrakeTorque(float motorInput, float steerInput, float speed, float firstLeftRpm, float brakeTorque) {
    if (motorInput == 0) {
        return speed < kCreepSpeed && std::abs(steerInput) < kSteerDeadZone ? brakeTorque * kCreepShare : 0;
    }
    if (motorInput < kBackingInput && firstLeftRpm > kStillRolling) return brakeTorque * std::abs(motorInput);
    return 0;
}

float ClampBarrelPitch(float pitch, float minElevation, float maxElevation) {
    // With limits of 10 each way, 30 becomes 10, and 340 becomes -20 and then -10. Exactly 0 and
    // 180 pass unchanged.
    if (pitch > 0 && pitch < 180) return std::min(pitch, minElevation);
    if (pitch > 180 && pitch < 360) return std::max(pitch - 360, -maxElevation);
    return pitch;
}

float TurnFraction(float angle, float seconds, float degreesPerSecond) {
    // Already on target: finish at once, which also keeps the division below away from zero.
    if (angle <= 0) return 1;
    return std::min(1.0f, seconds / (angle / degreesPerSecond));
}

float EnginePitchTarget(float engineRpm, float minRpm, float maxRpm, float motorInput, float steerInput) {
    const float load =
        std::clamp(std::clamp(motorInput, 0.0f, 1.0f) + std::min(std::abs(steerInput), 0.5f), kQuietest, kLoudest);
    // With minRpm 600, maxRpm 1400 and the engine at 600 without input, x is 200 / 2000 + 0.35 =
    // 0.45, and the pitch 0.67.
    const float x = (engineRpm - minRpm / 1.5f) / (minRpm + maxRpm) + load;
    return x < 0 ? kLowestPitch : kLowestPitch + kPitchRange * std::min(1.0f, x);
}

float EngineVolumeTarget(float volume, float motorInput, float steerInput) {
    // Backing counts as much as driving forward, and steering alone can reach the loudest level.
    return volume *
           std::clamp(std::min(std::abs(motorInput), 1.0f) + std::min(std::abs(steerInput), 1.0f), kQuietest, kLoudest);
}

}  // namespace game::tank
