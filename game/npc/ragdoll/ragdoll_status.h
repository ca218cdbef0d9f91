#pragma once

#include <vector>

#include "game/actors/damage/hit_entity.h"

namespace engine {
class Body;
}

namespace game {

class CharacterWaterSensor;
class RagdollDamageReciever;
class RagdollWakeUper;

/// Carries the health of a body while a ragdoll stands in for it, and dies for that body.
class RagdollStatus : public HitEntity {
public:
    Ref<Object> BoneSource;                 ///< the template of a sensor for the chest
    Ref<CharacterWaterSensor> WaterSensor;  ///< optional
    Ref<RagdollWakeUper> wakeUper;          ///< the one beside it, from Init on

    /// Puts hit boxes on the main bones under `rootObject`.
    void Init(float maxHp, float currentHp, const game::Defence& newDefence, Object& rootObject,
              game::Faction newFaction);
    void DeInit();

    /// Starts watching for the limbs to come to rest, and then has the body get up.
    void CheckWakeUpAbility();
    /// Changes the velocity of every limb, and of the given one by half as much again.
    void ApplyForce(const engine::Body& appliedBodyPart, Vec3 force);
    void StopLimbs();

    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction) override;
    void OnDie() override;
    void Drowning(float waterDepth, float drowningDamageCounter) override;

    static void Describe(Description<RagdollStatus>& type);

private:
    void AddHitBoxes(Object& root);
    Routine WakeUpOnceAtRest();
    bool IsAtRest() const;

    /// What one body's fall into the ragdoll holds, and none passes on to the next.
    struct Use {
        std::vector<Ref<RagdollDamageReciever>> HitBoxes;
        std::vector<Ref<engine::Body>> Limbs;
    };

    Use use_;
};

}  // namespace game
