/*
 * Runs a car's doors, ground check and roll control on top of the common vehicle. While nobody
 * drives, opening a door swaps the simple model for a detailed one from the pool, and a routine
 * gives it back after the animation; driving off or leaving use gives it back sooner. Each of
 * these ways ends in OnDoorModelReturned, which restores the shared state. The transformer's car
 * also hurts a player who drives it too deep.
 */
#include "game/vehicles/cars/drivable_car.h"

#include "engine/physics/wheel.h"
#include "engine/reflect/description.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/status/driver_status.h"
#include "game/vehicles/cars/car_specific.h"
#include "game/vehicles/cars/steering_wheels.h"
#include "game/vehicles/mounting.h"

namespace game {
namespace {

constexpr float kPlainDoorTime = 1;  ///< seconds
// World height of the body's middle, not of its origin.
constexpr float kCrushingDepth = -14;
constexpr float kCrushingDamage = 10;  ///< each second

}  // namespace

ENGINE_TYPE(DrivableCar);
ENGINE_TYPE(DrivableCarForTransformer);

void DrivableCar::Describe(Description<DrivableCar>& type) {
    type.Extends<DrivableVehicle>()
        .Field("HasEnterAnim", &DrivableCar::HasEnterAnim)
        .Field("HasExitAnim", &DrivableCar::HasExitAnim);
}

void DrivableCar::OnCreate() {
    DrivableVehicle::OnCreate();
    if (!Host().Find<SteeringWheels>()) Log::Warning("Drivable car without steeringWheels");
    wheels = Host().FindAllInChildren<engine::Wheel>(engine::Search::IncludeInactive);
    if (wheels.empty()) Log::Error("Drivable car without wheels");
}

void DrivableCar::DeInit() {
    ReturnDoorModel();
    DrivableVehicle::DeInit();
}

void DrivableCar::Drive(Player& driver) {
    // Also stops the door routine, which would otherwise run on into the drive.
    ReturnDoorModel();
    DrivableVehicle::Drive(driver);
}

void DrivableCar::Drag(const engine::RayHit& raycastHit, engine::Body& source) {
    // Brake torque left on the wheels would work against the pull.
    for (const Ref<engine::Wheel>& wheel : wheels) wheel->SetBrakeTorque(0);
    DrivableVehicle::Drag(raycastHit, source);
}

bool DrivableCar::IsAbleToEnter() const {
    return !whileDoorOpenLock && !DeepInWater && DrivableVehicle::IsAbleToEnter();
}

void DrivableCar::CheckLocationOnGround() {
    // One wheel on the ground is enough; a car without wheels counts as airborne.
    OnGround = std::ranges::any_of(wheels, &engine::Wheel::IsGrounded);
}

void DrivableCar::ApplyStabilization(float force) {
    if (!OnGround) return;
    const Vec3 center = VehiclePoints.CenterOfMass ? VehiclePoints.CenterOfMass->Position() : Host().Position();
    const Vec3 right = Host().Right();
    // Each wheel adds its droop, as a share of full travel, times its signed distance from the
    // centre along the right axis. Equal droop cancels out. With wheels 0.8 to either side, a
    // droop of 0.75 on the left and 0.25 on the right gives 0.6 - 0.2 = 0.4, so the torque is 0.4
    // times the force.
    float lean = 0;
    for (const Ref<engine::Wheel>& wheel : wheels) {
        const Vec3 top = wheel->Host().Position();
        const float travel = Distance(wheel->WorldHub(), top) / wheel->Settings().Travel;
        lean += travel * Dot(center - top, right);
    }
    MainRigidbody()->AddLocalTorque(Vec3::Forward() * (lean * force));
}

void DrivableCar::OpenVehicleDoor(VehicleDoor door, bool isGettingIn) {
    // One door model at a time: a second call while it is out changes nothing, not even the timer.
    if (controller || vehicleSpecific || !VehicleSpecificPrefab) return;
    vehicleSpecific = MountFromPool(VehicleSpecificPrefab->Host(), Host()).Get<VehicleSpecific>();
    whileDoorOpenLock = true;
    PoolManager::Instance()->AddBeforeReturnEvent(vehicleSpecific, {this, &DrivableCar::OnDoorModelReturned});
    if (SimpleModel) SimpleModel->SetActive(false);

    const Ref<CarSpecific> car = vehicleSpecific.As<CarSpecific>();
    if (car) {
        // CarSpecific::Init paints in the colour of the player's last vehicle, which need not be
        // this car.
        ChangeColor(car->m_Renderers);
        car->OpenDoor(door, isGettingIn);
    }
    doorClosing_ = StartRoutine(CloseDoorAfter(car ? car->GetOutAnimationTime : kPlainDoorTime));
}

Routine DrivableCar::CloseDoorAfter(float seconds) {
    // Entry is allowed again at half time, while the door model still shows. With 3 seconds the
    // lock ends at 1.5 and the model goes back at 3.
    co_await engine::Seconds(seconds / 2);
    whileDoorOpenLock = false;
    co_await engine::Seconds(seconds / 2);
    ReturnDoorModel();
}

void DrivableCar::ReturnDoorModel() {
    doorClosing_.Stop();
    if (vehicleSpecific) PoolManager::Instance()->ReturnToPool(vehicleSpecific);
}

void DrivableCar::OnDoorModelReturned() {
    whileDoorOpenLock = false;
    vehicleSpecific = nullptr;
    // With a controller present the simple model is left as it is.
    if (SimpleModel && !controller) SimpleModel->SetActive(true);
}

void DrivableCarForTransformer::OnStep() {
    // The origin is raised by half the height: a car 2 high takes damage once its origin is below
    // -15.
    const float middle = Host().Position().y + VehicleSpecificPrefab->MaxHeight / 2;
    if (CurrentDriver && CurrentDriver->IsPlayer() && middle < kCrushingDepth) {
        CurrentDriver->OnHit(DamageType::Water, nullptr, kCrushingDamage * Time::Delta(), {}, {}, 0);
    }
    DrivableCar::OnStep();
}

}  // namespace game
