// From the get-in button to the driver's seat.
#include "engine/navigation/nav_agent.h"
#include "engine/reflect/enum.h"
#include "game/actors/sensors/water_sensor.h"
#include "game/core/shell/constants.h"
#include "game/events/event_sink.h"
#include "game/events/hero_map.h"
#include "game/events/message_feed.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"
#include "game/player/superpowers/super_kick.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/app_event_tracker.h"
#include "game/vehicles/ai/dummy_driver.h"
#include "game/vehicles/cars/simple_wheel_controller.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/world/sound/radio_manager.h"

namespace game {
namespace {

// Places in a vehicle's EnterFromPositions.
constexpr int kLeftDoor = 0;
constexpr int kRightDoor = 1;
constexpr int kPullingPlace = 3;

constexpr float kGetInMotorcycleAnimationLength = 2;
constexpr float kArrivedDistanceSquared = 0.1f;
/// A motorbike whose up axis rises no more than this lies on its side.
constexpr float kLyingUp = 0.2f;

// Clears the z angle alone, so the heading and the pitch stay as they were.
void RemoveRoll(Object& object) {
    object.SetRotation(Quat::Euler(object.Rotation().EulerAngles().WithZ(0)));
}

// Lifting comes before turning, so that a bike on its side does not swing into the ground. An up
// axis of 0.2 is about 78 degrees from upright, so one leaning 45 degrees (0.71) is righted where
// it stands. Setting the forward axis to itself rebuilds the rotation without the roll, the lock
// then holds it, and the zeroed velocity ends any earlier motion.
void StandUp(DrivableVehicle& motorbike) {
    Object& root = motorbike.Host();
    if (root.Up().y <= kLyingUp) root.Move(Vec3::Up());
    for (const auto& wheel : root.FindAllInChildren<SimpleWheelController>()) wheel->ResetWheelCollider();
    root.SetForward(root.Forward());
    motorbike.MainRigidbody()->SetRotationLock(engine::RotationLock::Z);
    motorbike.MainRigidbody()->SetVelocity({});
}

void SwitchRadioOn(const DrivableVehicle& vehicle) {
    if (vehicle.VehicleSpecificPrefab->HasRadio) RadioManager::Instance()->EnableRadio();
}

}  // namespace

// Refused when the player is already in a vehicle or gliding to one, is dead or off the ground, or
// is in the middle of a super kick. The entry itself goes on in GetIntoVehicleProcess, which the
// ads manager receives as its callback.
void PlayerInteractionsManager::GetIntoVehicle() {
    if (!LastDrivableVehicle || inVehicle || MovePlayerToVehicle || !LastDrivableVehicle->IsAbleToEnter()) return;
    if (animationController()->tweakStart || !animationController()->AnimOnGround || !Player()->IsLive()) return;
    if (SuperKick::isInKickState()) return;
    AdsManager::Instance()->ShowAdUnit({this, &PlayerInteractionsManager::GetIntoVehicleProcess},
                                       Constants::FA_out_incar);
}

void PlayerInteractionsManager::GetIntoVehicleProcess() {
    // The vehicle and the player are tested again, since either may have gone between the press
    // and the callback. The event is sent only for an entry that PrepareEntry accepted.
    if (!LastDrivableVehicle || !Player() || !PrepareEntry(*LastDrivableVehicle)) return;
    AppEventTracker::Push_DrivingEvent(Feature_DRIVING::ACTION_NAME::_get_on, LastDrivableVehicle->GetVehicleType());
}

// Cars, two-wheelers and aircraft get a walk to the door, and InteractionWithVehicle is left for
// later; a tank or a mech is entered at once, without a walk. False means that nothing was
// started.
bool PlayerInteractionsManager::PrepareEntry(DrivableVehicle& vehicle) {
    switch (vehicle.GetVehicleType()) {
        case VehicleType::Car: break;
        case VehicleType::Motorbike: StandUp(vehicle); break;
        case VehicleType::Bicycle:
            RemoveRoll(vehicle.Host());
            vehicle.MainRigidbody()->SetRotationLock(engine::RotationLock::Z);
            break;
        case VehicleType::Copter:
        case VehicleType::Aircraft:
            // Tested before the roll is removed, so a refused aircraft is left as it lies.
            if (vehicle.WaterSensor->InWater()) return false;
            RemoveRoll(vehicle.Host());
            break;
        case VehicleType::Tank:
        case VehicleType::Mech:
            // The same test opens InteractionWithVehicle, so the model is not hidden for an entry
            // that is about to be refused.
            if (InteractionsAllowed()) Player()->rootModel->SetActive(false);
            InteractionWithVehicle();
            return true;
        default: return false;
    }
    WalkToDoor(vehicle, NearerDoorOf(vehicle));
    return true;
}

// Only a motorbike can be entered from either side. For the rest the answer is the left door, even
// with the player standing on the right.
int PlayerInteractionsManager::NearerDoorOf(const DrivableVehicle& vehicle) const {
    const bool hasTwoSides = vehicle.GetVehicleType() == VehicleType::Motorbike;
    return hasTwoSides && !vehicle.PointOnTheLeft(Player()->Host().Position()) ? kRightDoor : kLeftDoor;
}

// While MoveToCar is set, the super kick is refused as well.
void PlayerInteractionsManager::WalkToDoor(DrivableVehicle& vehicle, int door) {
    Player()->MoveToCar = true;
    Player()->CarToMove = engine::At(vehicle.VehiclePoints.EnterFromPositions, door);
    AddObstacle(vehicle);
}

bool PlayerInteractionsManager::IsAbleToInteractWithVehicle() const {
    return LastDrivableVehicle && LastDrivableVehicle->IsAbleToEnter();
}

bool PlayerInteractionsManager::IsReplaceOnRagdollAfterAnimation() const {
    return LastDrivableVehicle && LastDrivableVehicle->GetVehicleType() == VehicleType::Motorbike;
}

// Starts the glide that OnFrame then carries out. forceEnter is true only with a living driver in
// the seat, and it has to be settled before GetInOutVehicle and the glide read it.
void PlayerInteractionsManager::InteractionWithVehicle() {
    if (!InteractionsAllowed()) return;
    DrivableVehicle& vehicle = *LastDrivableVehicle;
    game::Player& player = *Player();
    RemoveObstacles();
    const Ref<DummyDriver> dummy = vehicle.Host().FindInChildren<DummyDriver>();
    forceEnter = dummy && !dummy->DriverDead && dummy->HaveDriver();
    SwitchRadioOn(vehicle);
    MovePlayerToVehicle = true;

    vehicle.Drive(player);
    FindCharacterSkeleton();
    FindSeatSkeleton();
    // As a child of the vehicle, the player is carried along if it moves during the glide.
    player.Host().SetParent(vehicle.Host());
    player.GetInOutVehicle(true, forceEnter, vehicle, false);
    vehicle.controller->Animate(vehicle);
    // A motorbike with a dummy passes the 2 seconds of its get-in animation to
    // ProceedDriverStatus; everything else passes 0.
    const bool unseatsRider = dummy && IsReplaceOnRagdollAfterAnimation();
    player.ProceedDriverStatus(vehicle, true, unseatsRider ? kGetInMotorcycleAnimationLength : 0);

    if (dummy) dummy->InitOutOfVehicle(forceEnter, player, unseatsRider);
    AnnounceEntry();
}

// Skips both the walk and the glide by hanging the hips on the seat skeleton directly. A
// transformer needs no seat and is not made a child of the vehicle.
void PlayerInteractionsManager::InstantEnterVehicle(Ref<DrivableVehicle> vehicle, bool isTransformer) {
    game::Player& player = *Player();
    LastDrivableVehicle = vehicle;
    SwitchRadioOn(*vehicle);
    FindCharacterSkeleton();
    vehicle->Drive(player);
    if (!isTransformer) {
        FindSeatSkeleton();
        player.Host().SetParent(vehicle->Host());
        characterHips->SetParent(skeletonInVehicle);
    }
    player.GetInOutVehicle(true, forceEnter, *vehicle, false);
    player.ProceedDriverStatus(*vehicle, true, 0);
    AnnounceEntry();
}

// Both ways in end here. inVehicle is set while the glide may still be running, so it means that
// entry has begun, not that the player is seated; from then on GetIntoVehicle refuses.
void PlayerInteractionsManager::AnnounceEntry() {
    ClearNearestVehicle();
    SwitchInOutVehicleButtons(false, true, true);
    MessageFeed::Instance()->RegisterNewMessage(MessageType::SitInCar,
                                                engine::EnumName(LastDrivableVehicle->VehicleSpecificPrefab->Name));
    if (const auto map = HeroMap::Instance()) map->SetTarget(LastDrivableVehicle->Host());
    inVehicle = true;
    PullTrigger(PlayerActionTriggerTypes::OnVehicleEnterStart);
    EventSink::Instance()->RefreshQwestArrow();
}

void PlayerInteractionsManager::OnFrame() {
    if (MovePlayerToVehicle) MovePlayerToVehicleFunction();
}

void PlayerInteractionsManager::MovePlayerToVehicleFunction() {
    if (!LastDrivableVehicle) {
        MovePlayerToVehicle = false;
        return;
    }
    // A living driver is pulled out from a place of its own, except on a motorbike, where the
    // player still uses the nearer side.
    const bool pulls = forceEnter && LastDrivableVehicle->GetVehicleType() != VehicleType::Motorbike;
    const int place = pulls ? kPullingPlace : NearerDoorOf(*LastDrivableVehicle);
    const Object& target = *engine::At(LastDrivableVehicle->VehiclePoints.EnterFromPositions, place);

    Object& player = Player()->Host();
    player.SetPose(Lerp(player.Position(), target.Position(), Time::Delta() * MovePlayerToVehicleSpeed),
                   Slerp(player.Rotation(), target.Rotation(), RotatePlayerToVehicleSpeed));
    if (DistanceSquared(player.Position(), target.Position()) >= kArrivedDistanceSquared) return;
    player.SetPose(target.Position(), target.Rotation());
    MovePlayerToVehicle = false;
    if (Player()->agent) Player()->agent->SetEnabled(false);
}

// Ends the glide wherever it has got to. The parenting to the vehicle and inVehicle are not undone
// here.
void PlayerInteractionsManager::StopEntering() {
    MovePlayerToVehicle = false;
    StopTweakingSkeleton();
}

}  // namespace game
