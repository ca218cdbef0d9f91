/*
 * Keeps one model in play as the player, together with its ragdoll, and exchanges it for another
 * on request. The first set-up finds the player in the scenes and records its parts as the
 * default. SwitchPlayer and ResetPlayer then follow the same path: DismissCurrent takes the old
 * model out, MakeCurrent points the shared references at the new one, and HandOverTo sets up
 * managers, interface and camera for it. That order matters, because the later steps read the
 * references that the earlier ones leave behind. Copies are destroyed when dismissed, while the
 * default model and its ragdoll are only put aside.
 */
#include "game/player/player_manager.h"

#include "engine/physics/physics.h"
#include "engine/reflect/description.h"
#include "engine/scene/scene.h"
#include "game/actors/body/transformer.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/collision/camera_collision.h"
#include "game/camera_input/modes/camera_mode.h"
#include "game/economy/outfit/stuff_helper.h"
#include "game/events/event_sink.h"
#include "game/npc/ragdoll/ragdoll_status.h"
#include "game/npc/status/driver_status.h"
#include "game/player/actions/player_action_controller.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/models/player_initializer.h"
#include "game/player/models/player_setuper.h"
#include "game/player/player.h"
#include "game/player/player_setuper_helper.h"
#include "game/player/superpowers/super_kick.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/weapons/holding/weapon_controller.h"
#include "game/weapons/ranged/ranged_weapon.h"
#include "game/weapons/shot_effects/weapon_manager.h"

namespace game {
namespace {

// Lives outside the class because Switched() is static, so a listener can subscribe without having
// an instance.
engine::RunState<engine::Event<WeaponController&>> switched;

}  // namespace

ENGINE_TYPE(PlayerManager);

void PlayerManager::Describe(Description<PlayerManager>& type) {
    type.Field("PlayerSignlineMask", &PlayerManager::PlayerSignlineMask)
        .Field("PlayerSignlineRadius", &PlayerManager::PlayerSignlineRadius)
        .Field("Skill", &PlayerManager::Skill)
        .Method("SwitchPlayer", &PlayerManager::SwitchPlayer)
        .Method("ResetPlayer", &PlayerManager::ResetPlayer);
}

void PlayerManager::OnCreate() {
    Register();
    GetDefaultHelper();
}

// Does the set-up on first use, so it makes no difference whether OnCreate or some other caller
// comes first. Later calls return the stored helper.
Ref<PlayerSetuperHelper> PlayerManager::GetDefaultHelper() {
    if (!defaultHelper) SetDefualtPlayer();
    return defaultHelper;
}

// Needs a scene that holds a Player whose object also carries a PlayerSetuperHelper, as neither is
// checked. MakeCurrent has to come before the default fields, which are copied from the current
// ones.
void PlayerManager::SetDefualtPlayer() {
    defaultHelper = engine::FindInScenes<game::Player>()->Host().Get<PlayerSetuperHelper>();
    MakeCurrent(*defaultHelper);
    DefaulPlayer = Player;
    DefaultWeaponController = WeaponController;
    DefaulAnimationController = AnimationController;
    DefaultStuffHelper = CurrentStuffHelper;
    DefaultActionController = CurrentActionController;

    // A second reference to the ragdoll is kept because DismissCurrent empties
    // playerRagdollInstance. ResetPlayer puts this one back instead of cloning again.
    defaultRagdollInstance = PlayerRagdoll();
    DefaultRagdollStuffHelper = defaultRagdollInstance->Find<StuffHelper>();
    if (DefaultRagdollStuffHelper && DefaultStuffHelper) {
        DefaultRagdollStuffHelper->DefaultClotheses = DefaultStuffHelper->DefaultClotheses;
    }

    defaultHelper->Initializer->Initialaize();
    // Must be read before the first switch, since HandOverTo overwrites ActivateModeOnStart.
    defaulCameraMode = CameraManager::Instance()->ActivateModeOnStart;
}

// Only moves the references and neither activates nor places anything. All five have to change
// together, or callers would mix the parts of two models.
void PlayerManager::MakeCurrent(const PlayerSetuperHelper& model) {
    Player = model.PlayerScript;
    WeaponController = model.WeaponController;
    AnimationController = model.AnimationController;
    CurrentStuffHelper = model.Host().Find<StuffHelper>();
    CurrentActionController = model.Host().Find<PlayerActionController>();
}

// Clones when the slot is empty, which is the case at the start and after DismissCurrent. The copy
// comes from the current Player, so MakeCurrent must have run before. It stays inactive until it
// is needed.
Ref<Object> PlayerManager::PlayerRagdoll() {
    if (!playerRagdollInstance) {
        playerRagdollInstance = Player->Ragdoll->Clone();
        playerRagdollInstance->SetActive(false);
    }
    return playerRagdollInstance;
}

// The order decides who gets hit: in a vehicle it is the driver status, otherwise a ragdoll if the
// player is one at the moment, and the player itself only when neither applies.
Ref<HitEntity> PlayerManager::PlayerAsTarget() const {
    const PlayerInteractionsManager& vehicles = *PlayerInteractionsManager::Instance();
    if (vehicles.inVehicle) return vehicles.LastDrivableVehicle->CurrentDriver;
    if (const auto status = Player->FindInRagdoll<RagdollStatus>()) return status;
    return Player;
}

Ref<IHero> PlayerManager::Hero() const {
    return Player;
}

Ref<IHeroMotion> PlayerManager::HeroMotion() const {
    return AnimationController;
}

Ref<IHero> PlayerManager::DefaultHero() const {
    return DefaulPlayer;
}

Ref<IHeroMotion> PlayerManager::DefaultHeroMotion() const {
    return DefaulAnimationController;
}

bool PlayerManager::IsGettingInOrOut() const {
    return AnimationController->IsGettingInOrOut();
}

// The cast gives null for a weapon that is not ranged, and the answer is then false.
bool PlayerManager::WeaponIsRecharging() const {
    const auto gun = WeaponController->CurrentWeapon().As<RangedWeapon>();
    return gun && gun->IsRecharging;
}

bool PlayerManager::OnPlayerSignline(const Object& target) const {
    // From where the player looks, not from its soles: from those, the very edge that it stands at hides what is below.
    return !engine::Physics::CastLine(Player->AimPoint(), target.Position(), PlayerSignlineMask);
}

// The ray stops at the target or at maxDistance, whichever is nearer. With a target 80 away and a
// limit of 50, a wall at 60 goes unnoticed and the result is true, so true does not mean that the
// target is within range.
bool PlayerManager::OnPlayerSignline(const HitEntity& target, float maxDistance) const {
    const Vec3 toTarget = target.AimPoint() - Player->AimPoint();
    const float length = std::min(toTarget.Length(), maxDistance);
    return !engine::Physics::CastRay(Player->AimPoint(), toTarget, length, PlayerSignlineMask);
}

void PlayerManager::SwitchPlayer(Ref<Object> model) {
    // The old body may already be marked for destruction, but it lasts for the rest of the frame,
    // long enough to give the copy its position and rotation.
    const Object& old = DismissCurrent();
    auto& helper = model->Clone(old.Position(), old.Rotation()).Get<PlayerSetuperHelper>();
    MakeCurrent(helper);
    // Fills the slot that DismissCurrent has emptied, now from the new model's ragdoll.
    PlayerRagdoll();
    HandOverTo(helper, CameraManager::Instance()->GetCameraModeByType(helper.CameraModeType),
               helper.CollisionConfigName);
    switched->Raise(*WeaponController);
}

engine::Event<WeaponController&>& PlayerManager::Switched() {
    return *switched;
}

void PlayerManager::ResetPlayer() {
    if (PlayerIsDefault()) return;
    const Object& old = DismissCurrent();
    MakeCurrent(*defaultHelper);
    // The default model has stayed where it was dismissed, so it is moved while still inactive and
    // appears in the right place at once.
    Player->Host().SetPose(old.Position(), Quat::LookRotation(old.Forward()));
    Player->Host().SetActive(true);
    playerRagdollInstance = defaultRagdollInstance;
    HandOverTo(*defaultHelper, defaulCameraMode, "Default");
}

Object& PlayerManager::DismissCurrent() {
    // A model in car form is its own vehicle and only has to change back; any other must first
    // leave the vehicle it sits in. Both happen while the body is still active.
    if (Player->IsTransformer && Player->Transformer->currentForm == TransformerForm::Car) {
        Player->Transformer->ResetToRobotForm();
    } else if (PlayerInteractionsManager& vehicles = *PlayerInteractionsManager::Instance(); vehicles.inVehicle) {
        vehicles.InstantExitVehicle(false);
    }
    Player->ResetRagdoll();
    Player->ClearCurrentRagdoll();

    Object& body = Player->Host();
    // Emptying the slot makes the next PlayerRagdoll() clone afresh. The default ragdoll is not
    // lost, as defaultRagdollInstance still refers to it.
    const Ref<Object> ragdoll = std::exchange(playerRagdollInstance, nullptr);
    body.SetActive(false);
    // Still asks about the outgoing model, because MakeCurrent has not run yet.
    if (!PlayerIsDefault()) {
        // The shot effects are pooled objects that may hang from this model's muzzle.
        if (const auto weapons = WeaponManager::instance) weapons->ResetShootSFX();
        body.Destroy();
        ragdoll->Destroy();
    }
    return body;
}

void PlayerManager::HandOverTo(PlayerSetuperHelper& model, Ref<CameraMode> startMode,
                               const std::string& collisionConfig) {
    PlayerSetuper::SetUpManagers(model);
    PlayerSetuper::SetUpUI(model, *defaultHelper);
    model.Initializer->Initialaize();

    CameraManager& camera = *CameraManager::Instance();
    camera.ActivateModeOnStart = startMode;
    camera.ResetCameraMode();
    CameraCollision::Instance()->SetCollisionConfig(collisionConfig);

    EventSink::Instance()->RefreshQwestArrow();
    // The kick is looked up on the default model, which is inactive while another one plays, so
    // the search has to include inactive objects.
    if (const auto kick = defaultHelper->Host().FindInChildren<SuperKick>(engine::Search::IncludeInactive))
        kick->Reset();
}

}  // namespace game
