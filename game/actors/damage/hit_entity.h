#pragma once

#include "game/actors/combat/weapon_types.h"
#include "game/actors/damage/damage_type.h"
#include "game/actors/damage/defence.h"
#include "game/actors/stats/character_stat.h"
#include "game/core/globals/faction.h"
#include "game/prelude.h"

namespace game {

enum class HitEffectType { Blood, Sparks };

class HitEntity;

/// What a hit entity knows of the last hit that it took, which each life starts without. Its names are the hit
/// entity's own, as the rest of the game reads them there.
struct LastHitRecord {
    WeaponNameList KilledByAbillity = WeaponNameList::None;
    Vec3 LastHitVector;
    float LastDamage = 0;         ///< after defence
    Ref<HitEntity> LastHitOwner;  ///< empty when the world did it
    DamageType LastDamageType = DamageType::Instant;
};

/// Whether a hit entity is dead or under water, which each life starts without. Its names are the hit entity's own.
struct LifeState {
    bool Dead = false;
    bool IsInWater = false;  ///< kept by what senses the water around it, which clears it as it lets go

    bool operator==(const LifeState&) const = default;
};

/// Makes an object damageable. All damage in the game goes through OnHit.
class HitEntity : public Component, public LastHitRecord, public LifeState {
public:
    game::Faction Faction = game::Faction::NoneFaction;
    Ref<engine::Collider> MainCollider;
    HitEffectType HitEffect = HitEffectType::Blood;
    bool Immortal = false;  ///< hits are recorded and show their effect, but change nothing
    CharacterStat Health{"Health"};
    game::Defence Defence;
    float ExperienceForAKill = 100;
    Vec3 NpcShootVectorOffset;  ///< where shooters aim, in local axes
    bool IsDebug = false;

    /// With the attacker, before a death is handled.
    engine::Event<Ref<HitEntity>> OnHitEvent;
    /// With the damage and the attacker, after a death is handled.
    engine::Event<float, Ref<HitEntity>> DamageEvent;
    engine::Event<> DiedEvent;
    engine::Event<> ResurrectedEvent;

    bool IsDead() const { return Dead; }
    bool DeadByDamage(float damage) const { return damage >= Health.Current; }
    /// The aim offset as a world vector.
    Vec3 NPCShootVectorOffset() const { return Host().DirectionToWorld(NpcShootVectorOffset); }
    Vec3 AimPoint() const { return Host().Position() + NPCShootVectorOffset(); }

    /// Makes it alive and dry, forgets its last hit, and drops the listeners of DiedEvent.
    virtual void Initialization(bool setUpHealth, bool registerInManager);
    virtual void Resurrect(bool registerInManager);

    /// `defenceReduction` is how much of the victim's defence the attack pierces.
    virtual void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                       float defenceReduction);
    /// A killing hit, which neither armour nor a running skill absorbs.
    virtual void Die(Ref<HitEntity> lastHitOwner = {});
    virtual void Drowning(float /*waterHeight*/, float /*drowningDamageCounter*/) {}
    /// Heals the living. Always false.
    virtual bool OnHealthPickUp(float hp);
    virtual void SpecifficEffect(Vec3 hitPos);
    virtual void OnDieEventCaller() { OnDie(); }
    /// Whom to credit for what it runs over; nobody, unless it is a vehicle.
    virtual Ref<HitEntity> GetVehicleDriver() const { return nullptr; }

    static void Describe(Description<HitEntity>& type);

protected:
    virtual void OnDie();
    void ForgetLastHit() { static_cast<LastHitRecord&>(*this) = {}; }

    /// Lets the player's protections take a hit in place of its health.
    virtual bool Absorbs(DamageType /*damageType*/, float /*damage*/) { return false; }
    /// Lets the player's health kits undo a hit that emptied its health.
    virtual bool UsedHealthKit(DamageType /*damageType*/) { return false; }
    /// Side jobs count no kill of an object that has a hit entity which says no: the player, or a vehicle.
    virtual bool CountsAsAKill() const { return true; }

private:
    void ReportKill(DamageType damageType);

    bool isExecution_ = false;  ///< the running hit comes from Die
};

}  // namespace game
