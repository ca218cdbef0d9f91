// The bodies of the two-wheelers.
#include "game/vehicles/bikes/drivable_motorcycle.h"

#include "engine/animation/animator.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel.h"
#include "engine/reflect/description.h"
#include "game/actors/sensors/water_sensor.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/status/driver_status.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/vehicles/ai/dummy_driver.h"
#include "game/vehicles/bikes/bike_controller.h"
#include "game/vehicles/bikes/bike_trigger.h"
#include "game/vehicles/bikes/motorcycle_controller.h"
#include "game/vehicles/vehicle_status.h"

namespace game {
namespace {

constexpr float kStandUpRate = 15;           ///< of the way a second
constexpr float kStabilizationShare = 0.5f;  ///< degrees of counter-roll for each unit of steering
constexpr float kParkedBrakeTorque = 400;    ///< N·m a wheel
constexpr float kShotPushPerDamage = -0.003f;
constexpr float kBlowThatUnseats = 5;  ///< m/s

// Finds who drives the vehicle that a collider belongs to, going up through its VehicleStatus. The
// result is null when the collider is not part of a vehicle.
Ref<DriverStatus> DriverOf(const engine::Collider& collider) {
    const Ref<VehicleStatus> status = collider.Host().FindInParents<VehicleStatus>();
    const Ref<DrivableVehicle> vehicle = status ? status->Host().FindInParents<DrivableVehicle>() : nullptr;
    return vehicle ? vehicle->CurrentDriver : nullptr;
}

void SetTriggerActive(const Ref<BikeTrigger>& trigger, bool active) {
    if (!trigger) return;
    trigger->Host().SetActive(active);
    // The trigger keeps the controller it saw at Init, so it has to look again each time it is
    // switched on.
    if (active) trigger->Init();
}

}  // namespace

ENGINE_TYPE(DrivableMotorcycle);
ENGINE_TYPE(DrivableBike);

void DrivableMotorcycle::Describe(Description<DrivableMotorcycle>& type) {
    type.Extends<DrivableVehicle>().Field("BikeTrigger", &DrivableMotorcycle::BikeTrigger);
}

void DrivableBike::Describe(Description<DrivableBike>& type) {
    type.Extends<DrivableVehicle>()
        .Field("BikeTrigger", &DrivableBike::BikeTrigger)
        .Field("metarig", &DrivableBike::metarig);
}

void DrivableMotorcycle::Init() {
    StartUse();
    GetVehicleStatus()->Initialization(true, true);
    ChangeColor(m_Renderers);
    PoolManager::Instance()->AddBeforeReturnEvent(this, {this, &DrivableMotorcycle::OnReturnToPool});
    if (!WaterSensor) WaterSensor = Host().FindInChildren<game::WaterSensor>();
    WaterSensor->Init();
    // Nobody rides it yet, so it is free to fall over; Drive locks the roll.
    MainRigidbody()->SetRotationLock(engine::RotationLock::None);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
}

void DrivableMotorcycle::OnReturnToPool() {
    LetGo();
}

// Returns the body to its riderless state: with the roll unlocked it can topple. It serves the
// return to the pool, a thrown dummy driver and one that left.
void DrivableMotorcycle::LetGo() {
    CalculateInertiaTensor();
    ConstraintsSetup(false);
}

void DrivableMotorcycle::ConstraintsSetup(bool isIn) {
    MainRigidbody()->SetRotationLock(isIn ? engine::RotationLock::Z : engine::RotationLock::None);
}

void DrivableMotorcycle::Drive(Player& driver) {
    DrivableVehicle::Drive(driver);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    ConstraintsSetup(true);
    // Comes after the base Drive because switching the trigger on makes it read the vehicle's
    // controller.
    SetTriggerActive(BikeTrigger, true);
}

void DrivableMotorcycle::GetOut() {
    DrivableVehicle::GetOut();
    SetTriggerActive(BikeTrigger, false);
}

// Eases the roll toward a small lean against the steering, keeping pitch and yaw. With steer 1 the
// target is -0.5 degrees; from a roll of 10 and a frame of 0.02 s the share is 0.3, so the roll
// becomes 10 - 10.5 * 0.3 = 6.85. DeltaAngle takes the short way round, so 350 degrees counts as
// -10. The cap at 1 keeps a frame longer than 1/15 s from overshooting.
void DrivableMotorcycle::SteerStabilization(float steer) {
    const Vec3 angles = Host().Rotation().EulerAngles();
    const float target = -steer * kStabilizationShare;
    const float roll = angles.z + engine::DeltaAngle(angles.z, target) * std::min(1.0f, kStandUpRate * Time::Delta());
    Host().SetRotation(Quat::Euler(angles.WithZ(roll)));
}

void DrivableMotorcycle::StopVehicle() {
    for (const Ref<engine::Wheel>& wheel : Host().FindAllInChildren<engine::Wheel>()) {
        wheel->SetMotorTorque(0);
        wheel->SetBrakeTorque(kParkedBrakeTorque);
    }
    MainRigidbody()->SetVelocity({});
}

bool DrivableMotorcycle::IsAbleToEnter() const {
    // Entry is refused only when DeepInWater is set and the sensor also reports water. Without a
    // sensor it is allowed.
    return !(DeepInWater && WaterSensor && WaterSensor->InWater());
}

Vec3 DrivableMotorcycle::GetExitPosition(bool toLeft) const {
    // Entry point 0 is the left side and 1 the right, and IsDoorBlockedOffset relies on the same
    // order.
    return engine::At(VehiclePoints.EnterFromPositions, toLeft ? 0 : 1)->Position();
}

bool DrivableMotorcycle::IsDoorBlockedOffset(LayerMask blockedLayerMask, const Object& driver, Vec3& offset,
                                             bool /*horizontalCheckOnly*/) const {
    offset = {};
    const Vec3 right = Host().Right();
    // The rays start at half of the vehicle's height, above the ground that a ray from its base
    // might graze.
    const Vec3 origin = Host().Position() + Host().Up() * (VehicleSpecificPrefab->MaxHeight / 2);
    const bool leftBlocked =
        engine::Physics::CastRay(origin, -right, ExitLeftMinDistance, blockedLayerMask).has_value();
    const bool rightBlocked =
        engine::Physics::CastRay(origin, right, ExitRightMinDistance, blockedLayerMask).has_value();
    if (leftBlocked) offset = engine::At(VehiclePoints.EnterFromPositions, 0)->Position() - driver.Position();
    if (rightBlocked) offset = engine::At(VehiclePoints.EnterFromPositions, 1)->Position() - driver.Position();
    // The result is true only when both sides are blocked, and the offset is then straight up,
    // replacing the ones set above. With one side blocked the result is false, but the offset is
    // still filled in.
    if (leftBlocked && rightBlocked) offset = Vec3::Up() * ExitUpMinDistance;
    return leftBlocked && rightBlocked;
}

void DrivableMotorcycle::SetDummyDriver(Ref<game::DummyDriver> driver) {
    DrivableVehicle::SetDummyDriver(driver);
    // A null driver clears the seat through the base and has nothing to subscribe to.
    if (!driver || !driver->DriverStatus) return;
    // The subscription lasts as long as dummyRide_, which OnDummyDriverLeft ends when the driver
    // returns to its pool. A pooled driver would otherwise go on reporting its damage to this
    // motorcycle.
    driver->DriverStatus->DamageEvent.AddDuring(dummyRide_, this, &DrivableMotorcycle::OnDriverStatusDamageEvent);
    PoolManager::Instance()->AddBeforeReturnEvent(driver, {this, &DrivableMotorcycle::OnDummyDriverLeft});
}

void DrivableMotorcycle::OnDummyDriverLeft() {
    dummyRide_.End();
    // With a controller in place the roll lock belongs to that ride and has to stay.
    if (!controller) LetGo();
}

// Callers must have checked that there is a dummy driver, since it is used here without a test.
void DrivableMotorcycle::ThrowDummyDriver(Ref<HitEntity> disturber, Vec3 direction, bool canWakeUp) {
    // Dropping the rider hands it back to its pool, which forgets it here.
    const Ref<game::DummyDriver> rider = DummyDriver;
    rider->DropRagdoll(std::move(disturber), direction, canWakeUp);
    LetGo();
}

void DrivableMotorcycle::OnDriverStatusDamageEvent(float damage, Ref<HitEntity> owner) {
    // Damage without an owner gives no direction to push in, so it does not unseat the driver.
    if (!DummyDriver || !DummyDriver->HaveDriver() || !owner) return;
    // This vector points from the driver to the one who hurt them; the negative kShotPushPerDamage
    // turns it round. Damage of 100 gives a push of length 0.3 away from the owner.
    const Vec3 away = (owner->Host().Position() - DummyDriver->Host().Position()).Normalized();
    ThrowDummyDriver(owner, away * (damage * kShotPushPerDamage), !DummyDriver->DriverDead);
}

void DrivableMotorcycle::OnContactEnter(const engine::Contact& contact) {
    DrivableVehicle::OnContactEnter(contact);
    if (contact.Points.empty()) return;
    const Vec3 normal = contact.Points.front().Normal;
    // Only the speed along the first contact's normal counts, so sliding along a wall gives almost
    // nothing. A relative velocity of (6, 0, 0) against a normal of (-1, 0, 0) gives -6. The sign
    // is passed on to the controller, while the dummy driver's test below uses the size, and 6 is
    // above 5.
    const float blow = Dot(contact.RelativeVelocity, normal);
    if (const Ref<MotorcycleController> ridden = controller.As<MotorcycleController>()) ridden->DropFromSpeed(blow);
    if (std::abs(blow) > kBlowThatUnseats && DummyDriver && DummyDriver->HaveDriver()) {
        ThrowDummyDriver(DriverOf(*contact.Other), normal, !DummyDriver->DriverDead);
    }
}

void DrivableMotorcycle::Drag(const engine::RayHit& raycastHit, engine::Body& source) {
    if (DummyDriver && DummyDriver->HaveDriver()) {
        // The roll is unlocked here so that the motorcycle can tip over while it is dragged.
        MainRigidbody()->SetRotationLock(engine::RotationLock::None);
        DummyDriver->DropRagdoll(PlayerInteractionsManager::Instance()->Player(), Host().Up(), false);
    }
    DrivableVehicle::Drag(raycastHit, source);
}

// Unlike the motorcycle, this sets no roll lock: BikeController takes the roll out itself in its
// late frame.
void DrivableBike::Drive(Player& driver) {
    DrivableVehicle::Drive(driver);
    SetTriggerActive(BikeTrigger, true);
}

void DrivableBike::GetOut() {
    DrivableVehicle::GetOut();
    SetTriggerActive(BikeTrigger, false);
}

void DrivableBike::OnContactEnter(const engine::Contact& contact) {
    DrivableVehicle::OnContactEnter(contact);
    // Blows matter only while the player is in a vehicle, and a contact without points has no
    // normal to measure along.
    if (contact.Points.empty() || !PlayerInteractionsManager::Instance()->inVehicle) return;
    const float blow = Dot(contact.RelativeVelocity, contact.Points.front().Normal);
    if (const Ref<BikeController> ridden = controller.As<BikeController>()) ridden->DropFromSpeed(blow);
}

Ref<engine::Animator> DrivableBike::Animator() const {
    // While no animator has been found the search is repeated on each call, and the result may be
    // null.
    if (!animator) animator = Host().FindInChildren<engine::Animator>();
    return animator;
}

}  // namespace game
