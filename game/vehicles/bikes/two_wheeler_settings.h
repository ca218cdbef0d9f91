#pragma once

#include "engine/reflect/description.h"

namespace game {

/// The tuning that a bicycle and a motorcycle are ridden by alike, as content sets it on their controllers.
struct TwoWheelerSettings {
    static constexpr float BikeMass = 500;           ///< kg
    static constexpr float DropFromTimeOut = 0.05f;  ///< seconds
    static constexpr float MaxAngularVelocity = 2;   ///< radians a second

    float EngineTorque = 1500;  ///< N·m
    float MaxEngineRPM = 6000;
    float MinEngineRPM = 1000;
    float SteerAngle = 40;  ///< degrees
    float Brake = 2500;     ///< N·m

    /// Lists these fields in a controller's description, where they follow its base's.
    template <class Controller>
    static void DescribeIn(Description<Controller>& type) {
        type.Field("EngineTorque", &Controller::EngineTorque)
            .Field("MaxEngineRPM", &Controller::MaxEngineRPM)
            .Field("MinEngineRPM", &Controller::MinEngineRPM)
            .Field("SteerAngle", &Controller::SteerAngle)
            .Field("Brake", &Controller::Brake);
    }
};

}  // namespace game
