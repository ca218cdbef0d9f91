/*
 * Picks a gear from the speed and works out how much of the full pull the car has. Each shift
 * starts a timer, and until it runs out neither the gear nor the pull changes, so the dip after an
 * upshift lasts.
 */
#include "game/vehicles/cars/gearbox.h"

#include "engine/math/scalar.h"

namespace game {
namespace {

constexpr float kTopGearShare = 0.3f;  ///< of the speed range
constexpr float kLeastThrottle = 0.2f;
constexpr float kLeastSpeed = 0.1f;
constexpr float kPullAfterShift = 0.5f;
constexpr float kDownshiftMargin = 0.5f;  ///< gears of speed below the present gear's range

}  // namespace

// The floor keeps the divisor above zero. A top speed of 120 gives 120 * 0.7 / 5 = 16.8 km/h a
// gear and a pause of about 1.19 seconds.
Gearbox::Gearbox(float maxSpeed)
    : speedToNextGear(std::max(maxSpeed * (1 - kTopGearShare) / (GearsCount - 1), kLeastSpeed)),
      shiftGearTimeOut(maxSpeed / (speedToNextGear * GearsCount)) {}

void Gearbox::ShiftGears(float throttle, float speed, float seconds) {
    shiftGearTimer -= seconds;
    if (shiftGearTimer > 0 || std::abs(throttle) < kLeastThrottle || std::abs(speed) < kLeastSpeed) return;

    const float gearsOfSpeed = speed / speedToNextGear;
    const float gear = static_cast<float>(currGear);
    // Uses the gear held before any shift. At 2.5 gears of speed in gear 3 this is 1 - (0.5 + 2.5
    // - 2) / 2 = 0.5.
    float recovery = 1 - (gear / GearsCount + gearsOfSpeed - (gear - 1)) / 2;
    if (speed <= 0 && currGear != 0) {
        ShiftTo(0);
        recovery = 1;
    } else if (currGear < GearsCount && gearsOfSpeed > std::max(gear, 1.0f)) {
        ShiftTo(currGear + 1);
        gearEffect = kPullAfterShift;
    } else if (currGear >= 2 && gearsOfSpeed + kDownshiftMargin < gear - 1) {
        ShiftTo(currGear - 1);
    }
    gearEffect = engine::Lerp(gearEffect, 1, std::abs(recovery) * seconds);
}

void Gearbox::ShiftTo(int gear) {
    currGear = gear;
    shiftGearTimer = shiftGearTimeOut;
}

}  // namespace game
