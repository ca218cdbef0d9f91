#pragma once

#include "game/vehicles/cars/car_specific.h"

namespace game {

class MotorcicleHandsPositionController;

/// What is particular to one model of motorcycle: its handlebar, its front fork and how far it leans.
class MotorcycleSpecific : public CarSpecific {
public:
    Ref<Object> DriverModel;
    Ref<Object> Helm;             ///< the handlebar
    float HelmAngle = 30;         ///< degrees that the handlebar turns at full steer
    Ref<Object> FrontWheelPoint;  ///< the front wheel's model follows it
    Ref<MotorcicleHandsPositionController> HandsController;
    float MaxLeanAngle = 30;  ///< degrees

    static void Describe(Description<MotorcycleSpecific>& type);
};

}  // namespace game
