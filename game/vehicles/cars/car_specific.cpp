/*
 * Opens a car model's doors through its animator, paints the model on Init and undoes its animated
 * poses on DeInit. The paint comes from the player's last drivable vehicle, and nothing is painted
 * when there is none. The resting poses are read from the pool's prefab, so that a reused model
 * does not start with a door left ajar.
 */
#include "game/vehicles/cars/car_specific.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/reflect/description.h"
#include "engine/render/renderer.h"
#include "game/core/pools/pool_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game {
namespace {

// Parts that only one side has, such as a held weapon, keep their own pose.
void CopyPoses(const Object& from, Object& to) {
    for (const Ref<Object>& child : from.Children()) {
        // Parts are matched by name, so the order of the children may differ. A part without a
        // twin is skipped with its whole subtree, and the two roots are not moved.
        const Ref<Object> twin = to.TryFindChild(child->Name());
        if (!twin) continue;
        twin->SetLocalPose(child->LocalPosition(), child->LocalRotation());
        CopyPoses(*child, *twin);
    }
}

}  // namespace

ENGINE_TYPE(CarSpecific);

void CarSpecific::Describe(Description<CarSpecific>& type) {
    type.Extends<VehicleSpecific>()
        .Field("CarAnimator", &CarSpecific::CarAnimator)
        .Field("GetOutAnimationTime", &CarSpecific::GetOutAnimationTime)
        .Field("PitchOffset", &CarSpecific::PitchOffset)
        .Field("Taillights", &CarSpecific::Taillights)
        .Field("GearShiftSound", &CarSpecific::GearShiftSound)
        .Field("EngineSounds", &CarSpecific::EngineSounds)
        .Field("BrakeSound", &CarSpecific::BrakeSound)
        .Field("m_Renderers", &CarSpecific::m_Renderers);
}

void CarSpecific::Init() {
    const Ref<DrivableVehicle> vehicle = PlayerInteractionsManager::Instance()->LastDrivableVehicle;
    if (vehicle) vehicle->ChangeColor(m_Renderers);
}

void CarSpecific::DeInit() {
    const Ref<Object> prefab = PoolManager::Instance()->PrefabOf(this);
    const Ref<CarSpecific> original = prefab ? prefab->Find<CarSpecific>() : nullptr;
    if (original && CarAnimator) CopyPoses(original->CarAnimator->Host(), CarAnimator->Host());
}

void CarSpecific::OpenDoor(VehicleDoor door, bool isGettingIn) {
    if (!CarAnimator) return;
    // The direction goes in before the trigger, so that the transition it fires already sees the
    // right value. A door other than RightDoor uses the left trigger.
    CarAnimator->SetBool(EnterInCarAnimatorBool, isGettingIn);
    CarAnimator->SetTrigger(door == VehicleDoor::RightDoor ? RightDoorOpenTrigger : LeftDoorOpenTrigger);
}

}  // namespace game
