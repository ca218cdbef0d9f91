/*
 * Makes a pooled NPC take hits, suffer collisions and die. Damage comes in through OnHit, which
 * spreads the alarm first; a strong enough contact is turned into such a hit, and a slow check of
 * the distance travelled catches an NPC that has been flung. Both can end in OnCollisionSpecific,
 * where a subclass reacts. OnDie drops the pick-ups around the host before handing it to the pool,
 * while OnEnable and Init arm the speed check afresh.
 */
#include "game/npc/status/base_status_npc.h"

#include "engine/physics/contact.h"
#include "engine/reflect/description.h"
#include "game/actors/body/hero.h"
#include "game/actors/body/human.h"
#include "game/actors/body/transformer.h"
#include "game/core/globals/game_manager.h"
#include "game/core/globals/layer_names.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/body/base_npc.h"
#include "game/npc/status/driver_status.h"
#include "game/player/entity_manager.h"
#include "game/vehicles/vehicle_status.h"
#include "game/weapons/holding/hero_manager.h"
#include "game/world/pick_ups/pick_up_manager.h"

namespace game {
namespace {

constexpr float kAlarmShoutRange = 20;  // metres

// A collision's strength is its speed, multiplied for a vehicle and for being run into from behind.
constexpr float kOnBigDynamicCollisionForceCounter = 3;
constexpr float kOnBackCollisionRelativeForceCouter = 2;
// 0.2 is the cosine of about 78 degrees, so a wide cone counts as from behind.
constexpr float kFromBehindCosine = 0.2f;
constexpr float kOnCollisionKnockingTreshold = 10;
constexpr float kOnCollisionDamageCounter = 1;

constexpr float kMinVelocityToFall = 8;  // m/s
constexpr float kCheckSpeedTime = 2;     // seconds after enabling before that counts

constexpr float kMinPlayerHealthProcentForHealthPack = 0.25f;
/// The value of a pick-up chance stat at which the drop is certain.
constexpr float kCertainDropStat = 50;

// A stat of 10 gives a threshold of 0.8, so about one roll in five passes.
bool RollDrop(const IHero& hero, StatsList chance) {
    return Random().Value() > 1 - hero.Stat(chance) / kCertainDropStat;
}

}  // namespace

ENGINE_TYPE(BaseStatusNPC);

void BaseStatusNPC::OnCreate() {
    BaseNPC = Host().Find<game::BaseNPC>();
}

bool BaseStatusNPC::IsRobot() const {
    return static_cast<bool>(Host().Find<Transformer>());
}

void BaseStatusNPC::OnEnable() {
    ArmSpeedCheck();
}

void BaseStatusNPC::ArmSpeedCheck() {
    // Position and timer are set together: a stale position would make the move out of the pool
    // look like speed.
    use_ = {.LastPosition = Host().Position(), .CheckSpeedTimer = kCheckSpeedTime};
}

IUseState::Note BaseStatusNPC::NoteUse() const {
    return Both(NoteOf(*this, &BaseStatusNPC::use_), NoteOfBase<LifeState>(*this));
}

void BaseStatusNPC::Init() {
    ArmSpeedCheck();
    Initialization(true, true);
}

void BaseStatusNPC::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                          float defenceReduction) {
    if (Dead) return;  // the rest of a shotgun blast must not rouse a body that is back in its pool
    if (owner) EntityManager::Instance()->OverallAlarm(owner, this, Host().Position(), kAlarmShoutRange);
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void BaseStatusNPC::OnStatusAlarm(HitEntity& disturber) {
    BaseNPC->OnAlarm(disturber);
}

void BaseStatusNPC::OnContactEnter(const engine::Contact& contact) {
    const Object& other = contact.Other->Host();
    float strength = std::abs(contact.ImpactSpeed());
    // Both factors can apply: a big dynamic body at 2 m/s from behind scores 2 * 3 * 2 = 12 and
    // knocks, while without the second factor it scores 6 and is ignored.
    if (other.Layer() == engine::Layers::Index(layer_names::kBigDynamic))
        strength *= kOnBigDynamicCollisionForceCounter;
    if (Dot(contact.RelativeVelocity.Normalized(), Host().Forward()) > kFromBehindCosine) {
        strength *= kOnBackCollisionRelativeForceCouter;
    }
    if (strength < kOnCollisionKnockingTreshold) return;

    const Ref<VehicleStatus> vehicle = other.Find<VehicleStatus>();
    const engine::ContactPoint& point = contact.Points.front();
    // A vehicle's hit is put down to its driver; a prop's hit has no owner, so it alarms nobody.
    OnHit(DamageType::Collision, vehicle ? vehicle->GetVehicleDriver() : nullptr, strength * kOnCollisionDamageCounter,
          point.Position, point.Normal, 0);
    // The hit may have killed the NPC, which is then in the pool already.
    if (!Dead) OnCollisionSpecific();
}

void BaseStatusNPC::VelocityCheck() {
    const float distance = (Host().Position() - use_.LastPosition).Flat().Length();
    use_.LastPosition = Host().Position();
    // With checks about a second apart, the first two use up the grace of 2 seconds and the third
    // is the first to compare.
    if (use_.CheckSpeedTimer > 0) {
        use_.CheckSpeedTimer -= slowUpdateProc.DeltaTime();
    } else if (distance / slowUpdateProc.DeltaTime() > kMinVelocityToFall) {
        OnCollisionSpecific();
    }
}

void BaseStatusNPC::OnDie() {
    if (Dead) return;
    HitEntity::OnDie();
    DropPickup();
    PoolManager::Instance()->ReturnToPool(this);
}

void BaseStatusNPC::DropPickup() {
    IHero& hero = *IHeroManager::Instance()->Hero();
    const bool healthPackDue = RollDrop(hero, StatsList::HealthPickupChance);
    const bool armorDue = RollDrop(hero, StatsList::BodyArmorPickupChance);
    const Human& body = hero.Body();
    const bool playerNeedsHelp = body.Health.Current <= body.Health.Max * kMinPlayerHealthProcentForHealthPack;

    PickUpManager& pickUps = *PickUpManager::Instance();
    const Vec3 position = Host().Position();
    // In the Transformers game a player in good health gets energy from robots and nothing from
    // others. One in need goes on to the health and armour rolls below, without money.
    if (!playerNeedsHelp && GameManager::Instance()->IsTransformersGame) {
        if (IsRobot()) pickUps.GenerateEnergyOnPoint(position + Host().Right());
        return;
    }
    if (healthPackDue)
        pickUps.GenerateHealthPackOnPoint(position + Host().Forward(), PickUpManager::HealthPackType::Large);
    if (armorDue) pickUps.GenerateBodyArmorOnPoint(position - Host().Forward());
    if (!playerNeedsHelp) pickUps.GenerateMoneyOnPoint(position + Host().Right());
}

}  // namespace game
