// The arithmetic of driving a tank and laying its gun, apart from the bodies it moves.
#pragma once

namespace game::tank {

inline constexpr float kSlowestReverse = 30;  ///< displayed speed below which it may back up
inline constexpr float kMaxWheelRpm = 1000;   ///< a wheel that spins faster gets no more torque

/// What one track wheel is asked for in a step.
struct TrackInput {
    float Motor = 0;  ///< -1..1
    float Steer = 0;  ///< -1..1
    float Side = 1;   ///< +1 for the left track, -1 for the right
    bool Reversing = false;
    float Speed = 0;  ///< displayed
    bool Grounded = true;
    float Rpm = 0;
};

/// The motor torque of one wheel. Steering alone drives one track forward and the other back.
float TrackTorque(const TrackInput& input, float engineTorque, float torqueShare);

/// The brake torque of every wheel: a creep to a halt at rest, and the brake when backing against forward motion.
float BrakeTorque(float motorInput, float steerInput, float speed, float firstLeftRpm, float brakeTorque);

/// A barrel's local pitch in 0..360 degrees, kept within its limits down (positive) and up (negative).
float ClampBarrelPitch(float pitch, float minElevation, float maxElevation);

/// The share of the way that a turret turning at `degreesPerSecond` goes in a step toward an aim `angle` off.
float TurnFraction(float angle, float seconds, float degreesPerSecond);

/// Where the engine's note and loudness head for.
float EnginePitchTarget(float engineRpm, float minRpm, float maxRpm, float motorInput, float steerInput);
float EngineVolumeTarget(float volume, float motorInput, float steerInput);

}  // namespace game::tank
