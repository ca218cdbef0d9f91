/*
 * Registers the figures, poses and dimensions of a vehicle model with the reflection system, so
 * that they can be set as data rather than in code. There is no other behaviour here; the values
 * are read by whoever holds the component.
 */
#include "game/vehicles/vehicle_specific.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(VehicleSpecific);

void VehicleSpecific::Describe(Description<VehicleSpecific>& type) {
    // The strings are separate from the members, so renaming a member does not change its
    // registered name. PlayerOnlySkeleton and PlayerOnlyDeadSkeleton may stay empty, in which case
    // PlayerSkeleton and PlayerDeadSkeleton fall back to the common poses.
    type.Field("Name", &VehicleSpecific::Name)
        .Field("Skeleton", &VehicleSpecific::Skeleton)
        .Field("SkeletonDead", &VehicleSpecific::SkeletonDead)
        .Field("DriverStatusPosition", &VehicleSpecific::DriverStatusPosition)
        .Field("DriverStatusRotation", &VehicleSpecific::DriverStatusRotation)
        .Field("PlayerOnlySkeleton", &VehicleSpecific::PlayerOnlySkeleton)
        .Field("PlayerOnlyDeadSkeleton", &VehicleSpecific::PlayerOnlyDeadSkeleton)
        .Field("PlayerDriverStatusPosition", &VehicleSpecific::PlayerDriverStatusPosition)
        .Field("PlayerDriverStatusRotation", &VehicleSpecific::PlayerDriverStatusRotation)
        .Field("MaxLength", &VehicleSpecific::MaxLength)
        .Field("MaxHeight", &VehicleSpecific::MaxHeight)
        .Field("MaxWidth", &VehicleSpecific::MaxWidth)
        .Field("HasRadio", &VehicleSpecific::HasRadio)
        .Field("forceGetOutAnimationLength", &VehicleSpecific::forceGetOutAnimationLength)
        .Field("PullForce", &VehicleSpecific::PullForce)
        .Field("EngineTorque", &VehicleSpecific::EngineTorque)
        .Field("RotateForce", &VehicleSpecific::RotateForce)
        .Field("BrakeTorque", &VehicleSpecific::BrakeTorque)
        .Field("SteerMaxAngle", &VehicleSpecific::SteerMaxAngle)
        .Field("ArrowPosOffset", &VehicleSpecific::ArrowPosOffset);
}

}  // namespace game
