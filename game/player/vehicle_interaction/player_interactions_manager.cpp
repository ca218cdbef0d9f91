// The manager's set-up, its answers about the player, and the offer of a vehicle. Entering, the seat and leaving have
// sources of their own.
#include "game/player/vehicle_interaction/player_interactions_manager.h"

#include "engine/reflect/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "game/events/event_sink.h"
#include "game/events/tutorial_gate.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_controller.h"

namespace game {
namespace {

constexpr float kDistanceToNearestVehicle = 6;
// Seconds that SwitchButtonsLater waits before it shows or hides the buttons.
constexpr float kWaitingTimeForVehicleButtons = 5;
constexpr float kTeleportRetry = 0.25f;  ///< seconds

}  // namespace

ENGINE_TYPE(PlayerInteractionsManager);

void PlayerInteractionsManager::SpritesForGetInButton::Describe(Description<SpritesForGetInButton>& type) {
    type.Field("Car", &SpritesForGetInButton::Car)
        .Field("Motorbike", &SpritesForGetInButton::Motorbike)
        .Field("Bicycle", &SpritesForGetInButton::Bicycle)
        .Field("Tank", &SpritesForGetInButton::Tank)
        .Field("Copter", &SpritesForGetInButton::Copter)
        .Field("Mech", &SpritesForGetInButton::Mech)
        .Field("Boat", &SpritesForGetInButton::Boat)
        .Field("Aircraft", &SpritesForGetInButton::Aircraft);
}

// The quoted names are separate from the C++ identifiers, so renaming a member does not rename its
// entry here.
void PlayerInteractionsManager::Describe(Description<PlayerInteractionsManager>& type) {
    using Self = PlayerInteractionsManager;
    type.Field("MovePlayerToVehicleSpeed", &Self::MovePlayerToVehicleSpeed)
        .Field("RotatePlayerToVehicleSpeed", &Self::RotatePlayerToVehicleSpeed)
        .Field("TweakingTic", &Self::TweakingTic)
        .Field("GetInVehicleButton", &Self::GetInVehicleButton)
        .Field("GetOutVehicleButton", &Self::GetOutVehicleButton)
        .Field("GetInMetroButton", &Self::GetInMetroButton)
        .Field("m_EnterButtonIcon", &Self::m_EnterButtonIcon)
        .Field("GetInSprites", &Self::GetInSprites)
        .Method("GetIntoVehicle", &Self::GetIntoVehicle)
        .Method("GetOutFromVehicle", &Self::GetOutFromVehicle)
        .Method("GetOutFromVehicle_Ads", &Self::GetOutFromVehicle_Ads);
}

void PlayerInteractionsManager::OnCreate() {
    RegisterIfFirst();
}

// Called on every step, but the choice of a vehicle runs through slowUpdateProc, which was built
// with the interval kOfferSeconds.
void PlayerInteractionsManager::OnStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

Ref<Player> PlayerInteractionsManager::Player() const {
    return PlayerManager::Instance()->Player;
}

Ref<AnimationController> PlayerInteractionsManager::animationController() const {
    return PlayerManager::Instance()->AnimationController;
}

// Sends LastDrivableVehicle along with the trigger, so callers must set it first. Without a
// current action controller the trigger is dropped.
void PlayerInteractionsManager::PullTrigger(PlayerActionTriggerTypes trigger) {
    if (const Ref<PlayerActionController> actions = PlayerManager::Instance()->CurrentActionController) {
        actions->PullActionTrigger(trigger, LastDrivableVehicle);
    }
}

// Looks at the controller of the remembered vehicle and does not consult inVehicle; use IsInside
// to ask about the seat of a given vehicle.
bool PlayerInteractionsManager::IsDrivingAVehicle() const {
    return LastDrivableVehicle && LastDrivableVehicle->controller;
}

// The comparison alone would not do, because LastDrivableVehicle also holds a vehicle that is
// merely offered or already left.
bool PlayerInteractionsManager::IsInside(const DrivableVehicle& vehicle) const {
    return inVehicle && LastDrivableVehicle == vehicle;
}

bool PlayerInteractionsManager::InteractionsAllowed() const {
    return !EventSink::Instance()->MassacreTaskActive && !PlayerManager::Instance()->WeaponIsRecharging();
}

// The order of the tests matters: a driven vehicle wins over ragdoll hips, and the player's own
// object is the fallback when there are no hips.
Vec3 PlayerInteractionsManager::GetPlayerPosition() const {
    if (IsDrivingAVehicle()) return LastDrivableVehicle->Host().Position();
    const Ref<Object> hips = Player()->GetRagdollHips();
    return hips ? hips->Position() : Player()->Host().Position();
}

bool PlayerInteractionsManager::TeleportPlayerToPosition(const Object& targetTransform) {
    return TeleportPlayerToPosition(targetTransform.Position(), targetTransform.Rotation());
}

// A new request stops the one still waiting, so the latest target wins. True means that the move
// was started, not that the player has arrived.
bool PlayerInteractionsManager::TeleportPlayerToPosition(Vec3 position, Quat rotation) {
    if (!Player()) return false;
    m_TeleportCoroutine.Stop();
    m_TeleportCoroutine = StartRoutine(PlayerToPosition(position, rotation));
    return true;
}

// Leaves the vehicle at once if need be, then checks every quarter of a second until the player is
// neither getting in or out nor a ragdoll. There is no time limit on this wait.
Routine PlayerInteractionsManager::PlayerToPosition(Vec3 position, Quat rotation) {
    const Ref<game::Player> player = Player();
    if (inVehicle) InstantExitVehicle(false);
    while (PlayerManager::Instance()->IsGettingInOrOut() || player->CurrentRagdoll()) {
        co_await engine::Seconds(kTeleportRetry);
    }
    player->Host().SetActive(false);
    player->Host().SetPose(position, rotation);
    player->Host().SetActive(true);
}

void PlayerInteractionsManager::NewNearestVehicle(Ref<DrivableVehicle> vehicle) {
    engine::AddUnique(nearestVehicles, vehicle);
}

// Only vehicles whose own AddObstacle returned true are remembered, so RemoveObstacles undoes just
// what was done through here.
void PlayerInteractionsManager::AddObstacle(Ref<DrivableVehicle> vehicle) {
    if (vehicle->AddObstacle()) vehiclesWithObstacles.push_back(vehicle);
}

// The member list is emptied before the loop starts, so anything added during the loop goes into a
// fresh list and cannot disturb the iteration. Vehicles that are gone by now are skipped.
void PlayerInteractionsManager::RemoveObstacles() {
    for (const Ref<DrivableVehicle>& vehicle : std::exchange(vehiclesWithObstacles, {})) {
        if (vehicle) vehicle->RemoveObstacle();
    }
}

void PlayerInteractionsManager::SlowUpdate() {
    if (!inVehicle) ChooseNearestVehicle();
}

// Prunes the list, then offers each enterable vehicle that is no farther away than the first in
// the list was. It relies on SlowUpdate to keep it from running while the player is in a vehicle.
void PlayerInteractionsManager::ChooseNearestVehicle() {
    // Has to come first: the code below dereferences the entries without testing them.
    std::erase_if(nearestVehicles, [](const auto& vehicle) { return !vehicle || !vehicle->IsLive(); });
    if (nearestVehicles.empty() || !InteractionsAllowed()) return SwitchInOutVehicleButtons(false, false, false);

    const Vec3 playerPosition = Player()->Host().Position();
    const auto distanceTo = [&](const Ref<DrivableVehicle>& vehicle) {
        return Distance(playerPosition, vehicle->Host().Position());
    };
    const auto isOutOfReach = [&](const auto& vehicle) { return distanceTo(vehicle) >= kDistanceToNearestVehicle; };
    const bool isOnlyOne = nearestVehicles.size() == 1 && nearestVehicles.front()->IsAbleToEnter();
    // While the player is walking to a car, the choice goes on only if the list holds a single
    // vehicle that can be entered; otherwise the current offer stays untouched.
    if (!isOnlyOne && Player()->MoveToCar) return;

    // Measured before the prune, which may remove this very vehicle. With distances 4, 5 and 3 the
    // limit is 4, so the first and third are offered in turn and the third stays in
    // LastDrivableVehicle. With 8 and 5 the first is pruned and the second is offered.
    const float firstDistance = distanceTo(nearestVehicles.front());
    std::erase_if(nearestVehicles, isOutOfReach);
    // The only candidate has just gone out of reach, so its button is withdrawn.
    if (isOnlyOne && nearestVehicles.empty()) SwitchInOutVehicleButtons(false, false, false);
    // An offer switches buttons on, and their hooks may change the list.
    for (const Ref<DrivableVehicle>& vehicle : std::vector(nearestVehicles)) {
        if (distanceTo(vehicle) <= firstDistance && vehicle->IsAbleToEnter()) Offer(vehicle);
    }
}

// The vehicle is stored before the switch because the button's icon is chosen from
// LastDrivableVehicle.
void PlayerInteractionsManager::Offer(Ref<DrivableVehicle> vehicle) {
    LastDrivableVehicle = vehicle;
    SwitchInOutVehicleButtons(true, false, false);
}

// The two wishes travel differently: vehicleIn is kept in a member and vehicleOut is handed on as
// an argument. A delayed switch therefore shows the newest value for getting in, but the value for
// getting out from its own call.
void PlayerInteractionsManager::SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait) {
    if (Player()->IsTransformer) return;
    if (!GetInVehicleButton || !GetOutVehicleButton) return Log::Warning("GetOutButton or GetInButton is not set");

    currentStateForGetInButton = vehicleIn;
    // The icon changes at once, even when the buttons themselves have to wait.
    if (LastDrivableVehicle) SwitchSpriteOnGetInButton(LastDrivableVehicle->GetVehicleType());
    // After an exit the delay applies even if the caller did not ask for it, and each such call
    // starts a wait of its own.
    if (wait || outFromCar) {
        StartRoutine(SwitchButtonsLater(vehicleOut));
    } else {
        ShowButtons(vehicleOut);
    }
}

Routine PlayerInteractionsManager::SwitchButtonsLater(bool vehicleOut) {
    co_await engine::Seconds(kWaitingTimeForVehicleButtons);
    ShowButtons(vehicleOut);
    // Cleared only after the wait, from when calls without the wait argument switch the buttons
    // directly again.
    outFromCar = false;
}

// The tutorial can hold back either button: getting in needs cars to be open, getting out needs
// the tutorial to be finished.
void PlayerInteractionsManager::ShowButtons(bool vehicleOut) {
    const TutorialGate& tutorial = *TutorialGate::Instance();
    GetInVehicleButton->Host().SetActive(tutorial.CarsOpen() && currentStateForGetInButton);
    GetOutVehicleButton->Host().SetActive(tutorial.TutorialFinished() && vehicleOut);
}

void PlayerInteractionsManager::SwitchSpriteOnGetInButton(VehicleType type) {
    using Sprites = SpritesForGetInButton;
    // Pairs each kind with a pointer to the member that holds its sprite, so a new kind needs one
    // more row. A kind without a row leaves the former icon in place.
    static constexpr std::pair<VehicleType, Ref<engine::Sprite> Sprites::*> kIcons[] = {
        {VehicleType::Car, &Sprites::Car},         {VehicleType::Motorbike, &Sprites::Motorbike},
        {VehicleType::Bicycle, &Sprites::Bicycle}, {VehicleType::Tank, &Sprites::Tank},
        {VehicleType::Copter, &Sprites::Copter},   {VehicleType::Boat, &Sprites::Boat},
        {VehicleType::Mech, &Sprites::Mech},       {VehicleType::Aircraft, &Sprites::Aircraft},
    };
    for (const auto& [kind, icon] : kIcons) {
        if (kind == type) m_EnterButtonIcon->Sprite = GetInSprites.*icon;
    }
}

}  // namespace game
