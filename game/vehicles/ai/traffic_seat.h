#pragma once

namespace game {

/// What a car asks of the driver that traffic seats in it: to leave the car to somebody else, or to hand it back to
/// traffic. The traffic's driver fills it.
class ITrafficSeat {
public:
    /// Goes back to its pool, and leaves the car where it is.
    virtual void LeaveCar() = 0;
    /// Hands the car back to the traffic manager.
    virtual void DestroyVehicle() = 0;

protected:
    ~ITrafficSeat() = default;
};

}  // namespace game
