// How drivers get into a vehicle and out of it.
#include "engine/physics/physics.h"
#include "game/actors/body/bone_names.h"
#include "game/core/pools/pool_manager.h"
#include "game/events/event_sink.h"
#include "game/npc/status/driver_status.h"
#include "game/player/player.h"
#include "game/vehicles/ai/autopilot.h"
#include "game/vehicles/ai/dummy_driver.h"
#include "game/vehicles/ai/traffic_seat.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/mounting.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_specific.h"
#include "game/vehicles/vehicle_status.h"

namespace game {
namespace {

using engine::Physics;

constexpr float kFastestToEnter = 50;  ///< m/s
constexpr Vec3 kHumanHalfSize{0.2f, 1, 0.2f};

}  // namespace

bool DrivableVehicle::IsAbleToEnter() const {
    // A vehicle that is the car form of a robot is refused at any speed.
    return MainRigidbody()->Velocity().Length() < kFastestToEnter && !isTransformer;
}

bool DrivableVehicle::DriverIsVulnerable() const {
    return !GetVehicleStatus()->IsArmored;
}

bool DrivableVehicle::HasRadio() const {
    return VehicleSpecificPrefab->HasRadio;
}

Ref<Object> DrivableVehicle::SeatSkeleton() const {
    // Needs a mounted controller, so it is valid only after Drive has set one and before GetOut
    // takes it away.
    return controller->VehicleSpecific->PlayerSkeleton()->FindChild(bone_names::kRoot);
}

// "Left" is as seen by somebody who faces the vehicle's front, so it is the side that its right axis points to.
bool DrivableVehicle::PointOnTheLeft(Vec3 pointPosition) const {
    // With the vehicle at the origin and its right axis at (1, 0, 0), the point (2, 0, 5) gives 2
    // and is on the left. A point straight ahead gives 0 and is not.
    return Dot(pointPosition - Host().Position(), Host().Right()) > 0;
}

Vec3 DrivableVehicle::GetExitPosition(bool toLeft) const {
    return engine::At(VehiclePoints.EnterFromPositions, toLeft ? 1 : 0)->Position();
}

bool DrivableVehicle::IsDoorBlockedOffset(LayerMask blockedLayerMask, const Object& /*driver*/, Vec3& offset,
                                          bool horizontalCheckOnly) const {
    const Vec3 right = Host().Right();
    const Vec3 origin = Host().Position() + Host().Up() * (VehicleSpecificPrefab->MaxHeight / 2);
    const auto hasRoomToStand = [&] {
        // The exit point is on the ground, so the middle of the box is raised by half its height:
        // the box then covers the 2 m above that point.
        const Vec3 middle = GetExitPosition(false) + Host().Up() * kHumanHalfSize.y;
        return Physics::OverlapBox(middle, kHumanHalfSize, Host().Rotation(), blockedLayerMask).empty();
    };

    // The left side is free when the ray meets nothing and, unless only the horizontal check is
    // wanted, a person fits at the door.
    if (!Physics::CastRay(origin, -right, ExitLeftMinDistance, blockedLayerMask) &&
        (horizontalCheckOnly || hasRoomToStand())) {
        offset = -right * ExitLeftMinDistance;
        return false;
    }
    // The result speaks of the left door alone, so it is true from here on even when the right
    // side is free. The right side is tested by the ray only; if that is blocked too, the offset
    // leads upward, 3 m by default.
    const bool rightBlocked = Physics::CastRay(origin, right, ExitRightMinDistance, blockedLayerMask).has_value();
    offset = rightBlocked ? Vec3::Up() * ExitUpMinDistance : right * ExitRightMinDistance;
    return true;
}

void DrivableVehicle::Drive(Player& driver) {
    // A second call while a controller is mounted changes nothing.
    if (!VehicleControllerPrefab || controller) return;
    // The last driver's controller may still be letting go. OnControllerReleased puts the parking
    // substrate back, which would undo the ChangeSubstrate(false) below if it ran later.
    if (oldController) oldController->FinishDeInit();
    if (!vehStatus) GetVehicleStatus()->Initialization(true, true);
    // First, because an AI driver resets the wheels as it goes.
    TakeOverFromAi();
    ChangeSubstrate(false);
    vehStatus->SetCameraIgnoreCollision();
    // Must follow TakeOverFromAi: a dummy driver that goes back to the pool while no controller is
    // mounted runs ResetDriver, which would wipe this faction.
    vehStatus->Faction = driver.Faction;
    MainRigidbody()->SetVelocity({});

    controller = MountFromPool(*VehicleControllerPrefab, Host()).Get<VehicleController>();
    // Tied to the controller's return to the pool, so the simple model comes back when the release
    // ends and not already at GetOut.
    PoolManager::Instance()->AddBeforeReturnEvent(controller, {this, &DrivableVehicle::ShowSimpleModel});
    controller->Init(*this);
    if (SimpleModel) SimpleModel->SetActive(false);

    EventSink::Instance()->Event.GetIntoVehicleEvent(this);
    // Skipping the animation holds for one boarding only. The flag is restored after the event, so
    // that what the event calls still reads the value for this one.
    AnimateGetInOut = true;
}

void DrivableVehicle::TakeOverFromAi() {
    if (const auto driver = Host().FindInChildren<ITrafficSeat>()) driver->LeaveCar();
    const Ref<Autopilot> autopilot = Host().FindInChildren<Autopilot>();
    // An autopilot on another tactic is left running.
    if (autopilot && autopilot->IsWorking() && autopilot->CurrentTactic() == Autopilot::Tactic::WaypointTour) {
        autopilot->DeInit();
    }
}

void DrivableVehicle::ShowSimpleModel() {
    if (SimpleModel) SimpleModel->SetActive(true);
}

void DrivableVehicle::GetOut() {
    if (controller) {
        // The controller field is emptied before the release starts, while oldController keeps
        // hold of the object until OnControllerReleased hands it to the pool.
        oldController = std::exchange(controller, {});
        oldController->DeInit({this, &DrivableVehicle::OnControllerReleased});
    }
    GetVehicleStatus()->RemoveCameraIgnoreCollision();
    // Done even when no controller was mounted, and without waiting for the release to end.
    ResetDriver();
}

void DrivableVehicle::OnControllerReleased() {
    ChangeSubstrate(true);
    PoolManager::Instance()->ReturnToPool(std::exchange(oldController, {}));
    EventSink::Instance()->Event.GetOutVehicleEvent(this);
}

void DrivableVehicle::SetDummyDriver(Ref<game::DummyDriver> driver) {
    // Null does not clear the present driver; ResetDriver does that.
    if (!driver) return;
    DummyDriver = driver;
    CurrentDriver = driver->DriverStatus;
    PoolManager::Instance()->AddBeforeReturnEvent(driver, {this, &DrivableVehicle::OnDummyDriverReturned});
}

void DrivableVehicle::OnDummyDriverReturned() {
    DummyDriver = nullptr;
    // With a controller mounted the player has the vehicle, and the faction set by Drive must
    // stay.
    if (!controller) ResetDriver();
}

void DrivableVehicle::ResetDriver() {
    CurrentDriver = nullptr;
    GetVehicleStatus()->Faction = Faction::NoneFaction;
}

}  // namespace game
