/*
 * Sets up the player's body and gives other code its everyday operations: applying stats, moving
 * the body, and reaching its weapons. Initialization finds the components, loads the stats and
 * passes them on through UpdateStats to health, defence, animation and weapons. The references
 * found there are shared by the player's other methods, many of which use animController without
 * checking it.
 */
#include "game/player/player.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/reflect/description.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/camera/multi_camera.h"
#include "game/core/globals/game_manager.h"
#include "game/player/entity_manager.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/sensors/character_sensor.h"
#include "game/player/skills/skill_controller.h"
#include "game/vehicles/dont_go_through_things.h"
#include "game/weapons/ammo/ammo_manager.h"
#include "game/weapons/holding/weapon_controller.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

// UpdateStats copies each stat on the right into the defence against the damage on the left.
constexpr std::pair<DamageType, StatsList> kDefenceStats[] = {
    {DamageType::Bullet, StatsList::BulletsDefence},
    {DamageType::Energy, StatsList::EnergyDefence},
    {DamageType::Explosion, StatsList::ExplosionsDefence},
};

}  // namespace

ENGINE_TYPE(Player);

void Player::Describe(Description<Player>& type) {
    type.Extends<Human>()
        .Field("stats", &Player::stats)
        .Field("WalkByDefault", &Player::WalkByDefault)
        .Field("StaminaAduioSource", &Player::StaminaAduioSource)
        .Field("StaminaPerSprint", &Player::StaminaPerSprint)
        .Field("StaminaPerSwim", &Player::StaminaPerSwim)
        .Field("StaminaPerJump", &Player::StaminaPerJump)
        .Field("TimeForStaminaSound", &Player::TimeForStaminaSound)
        .Field("FlySounds", &Player::FlySounds)
        .Field("UseSuperLandingExplosion", &Player::UseSuperLandingExplosion)
        .Field("LandingExplosionPrefab", &Player::LandingExplosionPrefab)
        .Field("LandingExplosionOffset", &Player::LandingExplosionOffset)
        .Field("TriggerSpeed", &Player::TriggerSpeed)
        .Field("TriggerSpeedMults", &Player::TriggerSpeedMults)
        .Field("BlockedLayerMask", &Player::BlockedLayerMask)
        .Field("fakeRunningVector", &Player::fakeRunningVector)
        .Field("DriverStatusPrefab", &Player::DriverStatusPrefab)
        .Field("rigidbody", &Player::rigidbody)
        .Field("collider", &Player::collider)
        .Field("agent", &Player::agent)
        .Field("CharacterSensor", &Player::CharacterSensor)
        .Field("skillController", &Player::skillController);
}

void Player::OnEnable() {
    Human::OnEnable();
    // The object may be enabled before Initialization has run, and the capsule call below needs
    // the controller.
    if (!animController) animController = Host().Find<AnimationController>();
    PlayerEnableEvent.Raise();
    animController->SetCapsuleToVertical();
}

void Player::Initialization(bool setUpHealth, bool registerInManager) {
    Human::Initialization(setUpHealth, registerInManager);
    // Both controllers are looked up anew on every call, and before UpdateStats, which uses
    // animController unchecked.
    animController = Host().Find<AnimationController>();
    weaponController = Host().Find<game::WeaponController>();
    // The stats must be initialized before UpdateStats reads them.
    stats.Init();
    UpdateStats(true);
    Health.Setup();
    EntityManager::Instance()->RegisterPlayer(*this);

    FindParts();
    velocityFilter.Reset({});
    state = MoveState::Default;
    UpdateOnFallImpact();
    animController->JumpEvent.AddOnce(this, &Player::ChangeStaminaForJump);
}

void Player::FindParts() {
    if (!rigidbody) rigidbody = Host().Find<engine::Body>();
    if (!collider) collider = Host().Find<engine::Collider>();
    if (!CharacterSensor) CharacterSensor = Host().FindInChildren<game::CharacterSensor>();
    if (!skillController) skillController = Host().Find<SkillController>();
    // May stay null: PlaceAt checks for it.
    dontGoThroughThings = Host().Find<DontGoThroughThings>();
    cam = CameraManager::Instance()->RigCamera->Host();

    if (!agent) agent = Host().Find<engine::NavAgent>();
    if (agent) {
        // The agent starts switched off. A body without one is only reported, and its set-up goes
        // on.
        agent->SetEnabled(false);
    } else {
        Log::Error("Can't find agent");
    }
}

void Player::UpdateStats(bool resetCurrent) {
    // The current health is passed back in, so that a changed stat alters the maximum and does not
    // by itself refill the player. resetCurrent reaches only the stats manager's own update.
    Health.Setup(Health.Current, stats.GetPlayerStat(StatsList::Health));
    Health.RegenPerSecond = stats.GetPlayerStat(StatsList::HealthRegeneration);
    StaminaPerFlySprint = stats.GetPlayerStat(StatsList::SuperFlySprintStaminaCost);
    for (const auto& [kind, stat] : kDefenceStats) Defence.SetValue(kind, stats.GetPlayerStat(stat));

    stats.UpdateStats(resetCurrent);
    // The animation and the weapons are told last, once the stats manager has been updated.
    animController->UpdatePlayerStats();
    WeaponController()->UpdatePlayerStats();
}

engine::Animator& Player::BodyAnimator() const {
    return *animController->MainAnimator;
}

void Player::ResetMoveState() {
    // IsFlying reads this field, so it turns false at once, while State keeps its old value until
    // something else updates it.
    defMoveState = MoveState::Default;
    animController->ResetDrag();
}

void Player::ResetRotation() {
    // Angles of (20, 90, 5) become (0, 90, 0): the body stands upright and faces the same way.
    Host().SetRotation(Quat::Euler(0, Host().Rotation().EulerAngles().y, 0));
}

void Player::ApplyOffset(Vec3 offset) {
    StartRoutine(MoveAtFrameEnd(offset));
}

Routine Player::MoveAtFrameEnd(Vec3 offset) {
    // The offset is applied to wherever the body is by then, not to its position at the time of
    // the call.
    co_await engine::FrameEnd();
    Host().Move(offset);
}

void Player::PlaceAt(const Object& point) {
    Host().SetPose(point.Position(), point.Rotation());
    // Both checks are restarted after the pose is set, so that they measure from the new place.
    // Done earlier, they would hold the old position and see the jump as very fast movement.
    if (dontGoThroughThings) dontGoThroughThings->Remember();
    RestartSpeedCheck();
}

Ref<WeaponController> Player::WeaponController() {
    // Looked up on demand, so it works before Initialization. If nothing is found it stays null,
    // and the next call searches again.
    if (!weaponController) weaponController = Host().Find<game::WeaponController>();
    return weaponController;
}

void Player::AddAmmoForCurrentWeapon() {
    // Needs a current weapon, as its ammo type decides what is added.
    AmmoManager::Instance()->AddAmmo(WeaponController()->CurrentWeapon()->AmmoType);
}

bool Player::CheckIsPlayerWeapon(const Weapon& weapon) {
    return WeaponController()->CheckIsThisWeaponControllerWeapon(weapon);
}

void Player::ShowWeapon() {
    WeaponController()->ShowWeapon();
}

void Player::LostCurrentWeapon() {
    if (GameManager::ShowDebugs()) Log::Info("Need implement this function in weapon controlle");
}

}  // namespace game
