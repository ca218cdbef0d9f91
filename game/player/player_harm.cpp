// What hurts the player and what protects it.

#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "game/actors/sensors/surface_sensor.h"
#include "game/camera_input/effects/effect_manager.h"
#include "game/camera_input/effects/fall.h"
#include "game/core/globals/layer_names.h"
#include "game/core/pools/pool_manager.h"
#include "game/economy/armor/body_armor_manager.h"
#include "game/npc/explosions/explosion.h"
#include "game/npc/ragdoll/ragdoll_status.h"
#include "game/npc/status/driver_status.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"
#include "game/player/skills/skill_controller.h"

namespace game {
namespace {

constexpr float kHarmlessFallSpeed = 10;  // m/s
constexpr float kReferenceMass = 75;      // kg

// The landing with which a level begins must not shake the camera.
constexpr float kQuietStartSeconds = 5;
constexpr float kSuperheroQuietStartSeconds = 2;

void ShakeCamera(float impactSpeed) {
    const Ref<Fall> fall = EffectManager::Instance()->Create<Fall>();
    fall->ImpactVelocity = impactSpeed;
    fall->Play();
}

}  // namespace

// Armour is asked first, with the damage negated because it is handed on as a signed change. One
// point of armour is enough for the whole hit to count as absorbed: with 5 left, a hit of 30 still
// returns true. Only a hit that armour does not take reaches the check of playerState.
bool Player::Absorbs(DamageType damageType, float damage) {
    if (UsedBodyArmor(damageType, -damage)) return true;
    return !skillController || skillController->playerState != SkillController::PlayerState::Idle;
}

// Water bypasses armour, so drowning goes past it however much is left. False means that nothing
// was spent.
bool Player::UsedBodyArmor(DamageType damageType, float amount) {
    const Ref<BodyArmorManager> armor = BodyArmorManager::instance;
    if (damageType == DamageType::Water || !armor || armor->BodyArmor.Current <= 0) return false;
    armor->Change(amount);
    return true;
}

// The kind of damage is tested before the kit is touched, so falls, water and Instant damage never
// use one up.
bool Player::UsedHealthKit(DamageType damageType) {
    const bool treatable = damageType == DamageType::MeleeHit || damageType == DamageType::Bullet;
    return treatable && BodyArmorManager::UseHealthKit(*this);
}

// The same signed amount goes to the driver status and to the ragdoll if there is one, since
// either may stand in for the player and carries a Health of its own.
void Player::AddHealth(float amount) {
    Health.Change(amount);
    if (InitiatedDriverStatus) InitiatedDriverStatus->Health.Change(amount);
    if (const auto ragdoll = FindInRagdoll<RagdollStatus>()) ragdoll->Health.Change(amount);
}

// The handler is chosen here and not at the moment of landing, so this must run again whenever
// useSuperheroLandings or animController changes.
void Player::UpdateOnFallImpact() {
    if (!animController) return;
    const auto handler = animController->useSuperheroLandings ? &Player::OnFallImpactSuperhero : &Player::OnFallImpact;
    animController->OnFallImpactCallback = {this, handler};
}

void Player::OnFallImpact(Vec3 velocity) {
    const float speed = std::abs(velocity.y);
    if (speed > kHarmlessFallSpeed && !IsInWater) {
        // Only the speed above the harmless limit counts, and it is squared: landing at 16 m/s
        // with a mass of 75 costs 6 * 6 = 36, at 22 m/s it costs 144. Twice the mass doubles the
        // damage.
        const float damage = engine::Square(speed - kHarmlessFallSpeed) * rigidbody->Mass() / kReferenceMass;
        OnHit(DamageType::Collision, nullptr, damage, Host().Position(), Host().Up(), 0);
        // The qualified call goes past this class's own override, so neither IsTransformer nor the
        // animation state can hold it back.
        Human::OnCollisionSpecific();
    }
    if (Time::SinceSceneLoad() > kQuietStartSeconds) ShakeCamera(speed);
}

// Deals no fall damage itself. TriggerSpeedMults weighs each axis before the length is taken, so
// sideways speed can count for more or less than falling speed.
void Player::OnFallImpactSuperhero(Vec3 velocity) {
    const float speed = Scale(velocity, TriggerSpeedMults).Length();
    if (Time::SinceSceneLoad() < kSuperheroQuietStartSeconds || speed < TriggerSpeed || IsInWater) return;
    ShakeCamera(speed);
    LandingExplosion();
}

void Player::LandingExplosion() {
    if (!UseSuperLandingExplosion || !LandingExplosionPrefab) return;
    // Takes the height from the surface sensor, so the explosion sits on the ground even if the
    // body's origin does not.
    const Vec3 ground = Host().Position().WithY(animController->SurfaceSensor->CurrGroundSurfaceHeight());
    PoolManager::Instance()
        ->GetFromPool<Explosion>(LandingExplosionPrefab, ground + LandingExplosionOffset)
        ->Init(this, {Host()});
}

void Player::OnContactEnter(const engine::Contact& contact) {
    const int layer = contact.Other->Host().Layer();
    if (IsSwiming || layer == engine::Layers::Index(layer_names::kSmallDynamic)) return;
    // With superhero landings only contacts with the big dynamic layer are passed on. Ordinary
    // ground then has its effect through OnFallImpactSuperhero alone.
    if (animController->useSuperheroLandings && layer != engine::Layers::Index(layer_names::kBigDynamic)) return;
    Human::OnContactEnter(contact);
}

void Player::OnCollisionSpecific() {
    if (!IsTransformer && animController->NeedCollisionCheckInCurrentState()) Human::OnCollisionSpecific();
}

void Player::VelocityCheck() {
    if (animController->NeedSpeedCheckInCurrentState()) Human::VelocityCheck();
}

}  // namespace game
