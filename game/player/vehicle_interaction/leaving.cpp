// The ways out of a vehicle: by the door, by jumping, at once, and dead.
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/config/config_modes.h"
#include "game/camera_input/controls/controls.h"
#include "game/camera_input/modes/camera_mode.h"
#include "game/core/shell/constants.h"
#include "game/economy/outfit/stuff_helper.h"
#include "game/events/event_sink.h"
#include "game/events/hero_map.h"
#include "game/player/death/player_die_manager.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/app_event_tracker.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/world/sound/radio_manager.h"

namespace game {
namespace {

// The speeds, in m/s, from which leaving is a jump.
constexpr float kDropFromSpeedCar = 15;
// Serves aircraft as well as motorbikes: LeaveByKind lets the player step out of a grounded
// aircraft only below this speed.
constexpr float kDropFromSpeedMoto = 7;
// From this speed on, LeaveMotorbike sets isReplaceOnRagdoll on the jump; between 7 and 20 the
// jump goes without it.
constexpr float kDropFromSpeedFastMoto = 20;

// DropCorpse starts from a copy of this style too, so a change to the length here also alters how
// a dead player leaves a car, tank or aircraft with an exit animation.
constexpr Player::JumpOutStyle kJumpFromCar{.animationTimeLength = 1.05f, .isReplaceOnRagdoll = true};
constexpr Player::JumpOutStyle kJumpFromMoto{.animationTimeLength = 0.2f};
constexpr Player::JumpOutStyle kJumpFromHelicopter{
    .animationTimeLength = 2.7f, .jumpInAir = true, .revertYRotateOnFinish = true};
constexpr Player::JumpOutStyle kJumpFromAircraft{
    .animationTimeLength = 1.05f, .jumpInAir = true, .revertYRotateOnFinish = true};

float SpeedOf(const DrivableVehicle& vehicle) {
    return vehicle.MainRigidbody()->Velocity().Length();
}

void StepOut(Player& player, DrivableVehicle& vehicle, bool crash = false) {
    player.GetInOutVehicle(false, false, vehicle, crash);
}

// Both conditions are needed for the jump: at 15 m/s with an exit animation the player jumps,
// while at 14 m/s, or at any speed without the animation, they step out. The jump returns early,
// so this function stops the car only on the step-out path.
void LeaveCar(Player& player, DrivableVehicle& car) {
    if (SpeedOf(car) >= kDropFromSpeedCar && car.HasExitAnimation())
        return player.JumpOutFromVehicle(kJumpFromCar, car);
    // A car with no controller, or with one that does not allow the exit, is left as a crash. The
    // null test has to come first because the second half dereferences the controller.
    const bool crash = !car.controller || !car.controller->EnabledToExit();
    if (car.controller) car.controller->StopVehicle(true);
    StepOut(player, car, crash);
    player.ResetRotation();
}

// A ragdoll exit takes the step-out path at any speed, and the flag is passed on as the crash
// argument. Otherwise speed decides: at 5 m/s the player steps out, at 10 they jump without the
// ragdoll replacement, and at 25 they jump with it.
void LeaveMotorbike(Player& player, DrivableVehicle& motorbike, bool isRagdoll) {
    const float speed = SpeedOf(motorbike);
    if (speed < kDropFromSpeedMoto || isRagdoll) {
        player.ResetRotation();
        motorbike.StopVehicle();
        return StepOut(player, motorbike, isRagdoll);
    }
    player.Host().SetParent(nullptr);
    player.ResetRotation();
    // Works on a copy because the shared style is a constant and the ragdoll choice depends on
    // this exit's speed.
    Player::JumpOutStyle jump = kJumpFromMoto;
    jump.isReplaceOnRagdoll = speed >= kDropFromSpeedFastMoto;
    player.JumpOutFromVehicle(jump, motorbike);
    // Lifts the rotation locks from the body, so the riderless motorbike is free to turn about
    // every axis. The step-out path above does not touch them.
    motorbike.MainRigidbody()->SetRotationLock(engine::RotationLock::None);
}

// A dead player is detached and made visible but does not step out; a living one does, with the
// crash argument set whatever the vehicle's kind.
void LeaveSunkVehicle(Player& player, DrivableVehicle& vehicle) {
    player.Host().SetParent(nullptr);
    player.rootModel->SetActive(true);
    if (!player.Dead) StepOut(player, vehicle, true);
    player.ResetRotation();
}

void ShowHat() {
    const Ref<StuffHelper> outfit = PlayerManager::Instance()->CurrentStuffHelper;
    if (const Ref<Object> hat = outfit ? outfit->GetPlaceholder(SkinSlot::Hat) : nullptr) hat->SetActive(true);
}

}  // namespace

// Leaving is refused during the last slide to the door and while the bones are still being fitted
// to the seat, since both are still moving the player into place.
bool PlayerInteractionsManager::IsPossibleGetOut() const {
    return LastDrivableVehicle && inVehicle && !MovePlayerToVehicle && !animationController()->tweakStart;
}

void PlayerInteractionsManager::GetOutFromVehicle(bool isRaggdol) {
    if (IsPossibleGetOut()) ProcessGetOut(isRaggdol);
}

// The condition is tested twice: here, so that no ad is requested for an exit that cannot happen,
// and again inside GetOutFromVehicle when the callback runs, because the player's state may have
// changed by then.
void PlayerInteractionsManager::GetOutFromVehicle_Ads(bool isRaggdol) {
    if (!IsPossibleGetOut()) return;
    AdsManager::Instance()->ShowAdUnit({this, [this, isRaggdol] { GetOutFromVehicle(isRaggdol); }},
                                       Constants::FA_Get_Out_Vehicle);
}

// Puts the hips back, picks the way out, then resets camera, controls, map and flags. These later
// steps run for every way out, including a kind of vehicle that LeaveByKind does not handle.
void PlayerInteractionsManager::ProcessGetOut(bool isRaggdol) {
    if (!Player() || !LastDrivableVehicle) return;
    DrivableVehicle& vehicle = *LastDrivableVehicle;
    game::Player& player = *Player();
    // Fitting to the seat hangs the hips under the vehicle's own objects, so they must return to
    // the player's skeleton before the player is moved away.
    PutHipsBack();
    // Deep water overrides the vehicle's kind, and an exit on this branch pushes no driving event.
    if (vehicle.DeepInWater) {
        LeaveSunkVehicle(player, vehicle);
    } else if (LeaveByKind(vehicle, isRaggdol)) {
        AppEventTracker::Push_DrivingEvent(Feature_DRIVING::ACTION_NAME::_get_off, vehicle.GetVehicleType());
    }

    CameraManager& camera = *CameraManager::Instance();
    camera.ResetCameraMode();
    camera.GetCurrentCameraMode()->SetCameraConfigMode(camera::config_modes::kDefault);
    // On a ragdoll exit the camera target is left as it is.
    if (!isRaggdol) camera.SetCameraTarget(player.Host());
    Controls::SetControlsSubPanel(ControlsType::Character, Player::kOnFootPanel);
    if (const auto map = HeroMap::Instance()) map->ResetTarget();

    // The last argument asks for the delayed switch, so the button for getting back in does not
    // appear the moment the player is out.
    if (vehicle.IsAbleToEnter()) SwitchInOutVehicleButtons(true, false, true);
    ReturnToFoot(vehicle);
    ShowHat();
    player.ResetRotation();
}

// Returns false, having done nothing, for a kind with no case here, such as a boat; the caller
// then skips the driving event.
bool PlayerInteractionsManager::LeaveByKind(DrivableVehicle& vehicle, bool isRagdoll) {
    game::Player& player = *Player();
    const auto stepOrJump = [&](bool calm, game::Player::JumpOutStyle jump) {
        calm ? StepOut(player, vehicle) : player.JumpOutFromVehicle(jump, vehicle);
    };
    switch (vehicle.GetVehicleType()) {
        case VehicleType::Car: LeaveCar(player, vehicle); break;
        case VehicleType::Motorbike: LeaveMotorbike(player, vehicle, isRagdoll); break;
        case VehicleType::Bicycle:
            // The rider's skeleton has to go back under the player's model, with the animator
            // bound again, before the step out starts.
            SwitchSkeletons(false, true);
            StepOut(player, vehicle);
            break;
        case VehicleType::Tank:
        case VehicleType::Mech:
            player.rootModel->SetActive(true);
            StepOut(player, vehicle);
            break;
        case VehicleType::Copter: stepOrJump(vehicle.IsGrounded(), kJumpFromHelicopter); break;
        case VehicleType::Aircraft:
            // Being on the ground is not enough for an aircraft: rolling at 10 m/s still means a
            // jump, at 5 m/s a step out. A copter is judged by ground contact alone.
            stepOrJump(vehicle.IsGrounded() && SpeedOf(vehicle) < kDropFromSpeedMoto, kJumpFromAircraft);
            break;
        default: return false;
    }
    return true;
}

// The common end of the normal and the instant exit. It leaves LastDrivableVehicle set, so later
// steps can still refer to the vehicle just left.
void PlayerInteractionsManager::ReturnToFoot(DrivableVehicle& vehicle) {
    if (vehicle.VehicleSpecificPrefab->HasRadio) RadioManager::Instance()->DisableRadio();
    vehicle.GetOut();
    Player()->ProceedDriverStatus(vehicle, false, 0);
    inVehicle = false;
    sitInVehicle = false;
    // Makes every switch of the buttons wait until SwitchButtonsLater has run and cleared the
    // flag.
    outFromCar = true;
    EventSink::Instance()->RefreshQwestArrow();
}

// Leaves without the IsPossibleGetOut test and without a jump. The player's object must be
// parented to a vehicle that has a controller, as both are used unchecked. The vehicle is read
// from that parent before the player is detached, and stored first because PullTrigger passes it
// on.
Ref<DrivableVehicle> PlayerInteractionsManager::InstantExitVehicle(bool /*isTransformer*/) {
    game::Player& player = *Player();
    LastDrivableVehicle = player.Host().Parent()->Get<DrivableVehicle>();
    DrivableVehicle& vehicle = *LastDrivableVehicle;
    StopEntering();
    vehicle.controller->StopVehicle(true);

    PutHipsBack();
    player.Host().SetParent(nullptr);
    player.rootModel->SetActive(true);
    SwitchSkeletons(false, true);
    StepOut(player, vehicle);
    player.ResetRotation();

    CameraManager::Instance()->ResetCameraMode();
    CameraManager::Instance()->SetCameraTarget(player.Host());
    Controls::SetControlsByType(ControlsType::Character);
    if (const auto map = HeroMap::Instance()) map->ResetTarget();

    ReturnToFoot(vehicle);
    // Both triggers fire in the same call, start before end, once the flags already say that the
    // player is on foot.
    PullTrigger(PlayerActionTriggerTypes::OnVehicleExitStart);
    PullTrigger(PlayerActionTriggerTypes::OnVehicleExitEnd);
    return vehicle;
}

// Marks the death first, then gets the body out in two steps: a ragdoll exit, followed by what
// DropCorpse adds for the vehicle's kind. A transformer takes the instant exit instead and never
// reaches DropCorpse.
void PlayerInteractionsManager::DieInCar() {
    if (!inVehicle) return;
    // Set before OnPlayerDie, so the flag is already up while the death is handled.
    PlayerDieManager::Instance()->dieInCar = true;
    PlayerDieManager::Instance()->OnPlayerDie();
    CameraManager::Instance()->SetMode(Modes::Type::Dead);
    StopEntering();

    if (Player()->IsTransformer) {
        InstantExitVehicle(false);
        return;
    }
    GetOutFromVehicle(true);
    DropCorpse(*LastDrivableVehicle);
}

void PlayerInteractionsManager::DropCorpse(DrivableVehicle& vehicle) {
    game::Player& player = *Player();
    PutHipsBack();
    switch (vehicle.GetVehicleType()) {
        case VehicleType::Car:
        case VehicleType::Tank:
        case VehicleType::Aircraft: {
            // Starts from the car's jump, ragdoll replacement included, but forbids waking up.
            // Without an exit animation the length becomes 0, so there is no animation time to sit
            // through.
            game::Player::JumpOutStyle fall = kJumpFromCar;
            fall.canWakeUp = false;
            if (!vehicle.HasExitAnimation()) fall.animationTimeLength = 0;
            return player.JumpOutFromVehicle(fall, vehicle);
        }
        case VehicleType::Bicycle: SwitchSkeletons(false, true); break;
        case VehicleType::Motorbike: player.Host().SetParent(nullptr); break;
        case VehicleType::Copter:
            player.Host().SetParent(nullptr);
            // In deep water the body is detached from the copter but not replaced by a ragdoll
            // here.
            if (vehicle.DeepInWater) return;
            break;
        default: return;
    }
    player.ReplaceOnRagdoll(false, false);
}

// Resets the state without moving the player. The start trigger is pulled while sitInVehicle still
// has its old value and the end trigger after it is cleared, so the order of these lines matters
// to whoever reads the flag from a trigger.
void PlayerInteractionsManager::ResetGetInOutButtons() {
    SwitchInOutVehicleButtons(true, false, true);
    outFromCar = true;
    inVehicle = false;
    PullTrigger(PlayerActionTriggerTypes::OnVehicleExitStart);
    sitInVehicle = false;
    PullTrigger(PlayerActionTriggerTypes::OnVehicleExitEnd);
}

}  // namespace game
