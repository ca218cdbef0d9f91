#pragma once

#include "game/core/globals/vehicle_type.h"
#include "game/prelude.h"

namespace game {

/// What is particular to one model of vehicle: its detailed parts, its drivers' poses and its figures. An instance is
/// shown while the player drives or a door opens; otherwise the template is only read.
class VehicleSpecific : public Component {
public:
    VehicleList Name = VehicleList::None;

    /// A driver's poses, each with a "metarig" below it.
    Ref<Object> Skeleton;
    Ref<Object> SkeletonDead;
    Vec3 DriverStatusPosition;
    Vec3 DriverStatusRotation;
    Ref<Object> PlayerOnlySkeleton;
    Ref<Object> PlayerOnlyDeadSkeleton;
    Vec3 PlayerDriverStatusPosition;
    Vec3 PlayerDriverStatusRotation;

    float MaxLength = 3;    ///< metres
    float MaxHeight = 2;    ///< metres
    float MaxWidth = 2.5f;  ///< metres
    bool HasRadio = true;
    float forceGetOutAnimationLength = 3;  ///< seconds

    // How traffic drives it. The pull and the torques are multiplied by the length of a frame.
    int PullForce = 300000;    ///< N
    int EngineTorque = 10000;  ///< N·m, shared among the wheels
    int RotateForce = 10000;   ///< N·m about the upward axis
    float BrakeTorque = 50;    ///< N·m a wheel
    int SteerMaxAngle = 60;    ///< degrees

    Vec3 ArrowPosOffset;

    Ref<Object> PlayerSkeleton() const { return PlayerOnlySkeleton ? PlayerOnlySkeleton : Skeleton; }
    Ref<Object> PlayerDeadSkeleton() const { return PlayerOnlyDeadSkeleton ? PlayerOnlyDeadSkeleton : SkeletonDead; }

    static void Describe(Description<VehicleSpecific>& type);
};

}  // namespace game
