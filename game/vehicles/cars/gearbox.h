#pragma once

namespace game {

/// The six gears of a car. They pass on no torque: a shift only dips the pull for a moment, and sets the engine's note.
class Gearbox {
public:
    static constexpr int GearsCount = 6;

    Gearbox() = default;
    explicit Gearbox(float maxSpeed);

    /// Speeds are km/h, negative in reverse.
    void ShiftGears(float throttle, float speed, float seconds);

    /// 0 while standing or reversing.
    int CurrentGear() const { return currGear; }
    float SpeedToNextGear() const { return speedToNextGear; }
    /// The share of the full pull that the car has now.
    float GearEffect() const { return gearEffect; }

private:
    void ShiftTo(int gear);

    int currGear = 0;
    float speedToNextGear = 1;  ///< km/h
    float gearEffect = 1;
    float shiftGearTimer = 0;       ///< seconds
    float shiftGearTimeOut = 0.9f;  ///< seconds
};

}  // namespace game
