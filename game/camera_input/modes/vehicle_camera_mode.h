#pragma once

#include "game/camera_input/modes/chase_camera_mode.h"

namespace game {

/// The chase camera of whatever the player drives.
class VehicleCameraMode : public ChaseCameraMode {
public:
    int filterCount = 2;  ///< samples in the filters of the pose and the target; 2 smooths nothing
    float filterCoef = 0;

    Modes::Type Kind() const override { return Modes::Type::ThirdPersonVehicle; }
    void Init() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

    static void Describe(Description<VehicleCameraMode>& type);

private:
    /// In the vehicle's own frame.
    Vec3 GetOffsetPos() const override;
    PositionFilter FilterAt(Vec3 start) const;

    Vec3 lastTargetPosition_;
    PositionFilter positionFilter_ = FilterAt({});
    PositionFilter directionFilter_ = FilterAt({});
};

}  // namespace game
