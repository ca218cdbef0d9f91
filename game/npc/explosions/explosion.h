#pragma once

#include <vector>

#include "game/actors/damage/damage_type.h"
#include "game/actors/damage/force_multipliers.h"
#include "game/npc/explosions/effect.h"
#include "game/weapons/projectiles/blast.h"

namespace engine {
class Body;
}

namespace game {

class HitEntity;
class VehicleStatus;

/// A blast whose damage and push fall off evenly with distance. Take one from the pool, place it, and call `Init`:
/// that sets it off and returns it.
class Explosion : public Effect, public IBlast {
public:
    /// The blast leaves these objects, and those below them, alone.
    using Ignored = std::vector<Ref<Object>>;

    LayerMask AffectedLayerMask;
    LayerMask ExplosionBlockerLayerMask;
    Ref<Object> ExplosionFxPrefab;
    float ExplosionRange = 10;  ///< metres
    float MaxDamage = 100;
    game::DamageType DamageType = game::DamageType::Explosion;
    bool ChangeHumanOnRagdoll = false;  ///< whether people and vehicles are thrown too
    float MaxForce = 1000;              ///< N·s, before the multipliers
    game::ForceMultipliers ForceMultipliers;

    void Init() override;
    /// With the figures that it holds: its template's, or those that an earlier use of this instance gave it.
    void Init(Ref<HitEntity> initiator, const Ignored& ignored = {});
    /// The figures given here stay with this pooled instance, for the next use that gives none.
    void Init(Ref<HitEntity> initiator, float maxDamage, float explosionRange, const Ignored& ignored = {});
    void Init(Ref<HitEntity> initiator, float maxDamage, float explosionRange, float explosionForce,
              const Ignored& ignored = {});
    void SetOff(Ref<HitEntity> initiator, float maxDamage, float range) override { Init(initiator, maxDamage, range); }
    void SetOff(Ref<HitEntity> initiator, float maxDamage, float range, float force) override {
        Init(initiator, maxDamage, range, force);
    }

    static void Describe(Description<Explosion>& type);

private:
    /// What reaches one collider.
    struct Impact {
        Vec3 Point;
        Vec3 Direction;
        float Damage;
        float Force;

        Vec3 Push(float multiplier) const { return Direction * (Force * multiplier); }
    };

    void ExplosionProcess(const Ignored& ignored);
    Impact ImpactOn(const engine::Collider& collider) const;
    bool TargetIsBlocked(Vec3 targetPos) const;

    void Explode(Object& target, const Impact& impact);
    void ExplodeHitEntity(Ref<HitEntity> entity, const Impact& impact);
    void ExplodeRagdoll(Object& hips, const Impact& impact);
    void ExplodeRigidbody(Ref<engine::Body> body, const Impact& impact, Vec3 force, Vec3 torque = {});
    void Throw(HitEntity& entity, const Impact& impact);
    void ThrowVehicle(VehicleStatus& vehicle, const Impact& impact);

    /// What one use holds, and none passes on to the next.
    struct Blast {
        Ref<HitEntity> Initiator;  ///< credited with the damage
    };

    Blast blast_;
    /// Who this blast has hurt already. Emptied after each blast, and kept apart so that its room is reused.
    std::vector<Ref<HitEntity>> explodedEntities;
};

}  // namespace game
