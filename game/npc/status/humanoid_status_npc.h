#pragma once

#include "game/actors/body/draggable.h"
#include "game/npc/status/base_status_npc.h"

namespace game {

class CharacterWaterSensor;
class RagdollWakeUper;

/// The health of a person: hurting one may be a crime, and its body is swapped for a ragdoll when it falls or dies.
class HumanoidStatusNPC : public BaseStatusNPC, public IDraggable {
public:
    Ref<CharacterWaterSensor> WaterSensor;
    bool Ragdollable = true;
    Ref<Object> Ragdoll;                         ///< a template
    float RagdollDestroyTime = 0;                ///< seconds that a corpse stays; 0 is for ever
    Ref<game::RagdollWakeUper> RagdollWakeUper;  ///< a template
    bool IsTransformer = false;                  ///< robots never get a special death ragdoll
    float LastWaterHeight = 0;

    void Init() override;
    void DeInit() override;
    Note NoteUse() const override { return Both(BaseStatusNPC::NoteUse(), NoteOf(*this, &HumanoidStatusNPC::use_)); }

    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction) override;
    void OnDie() override;
    void Drowning(float waterHight, float drowningDamageCounter) override;
    void Drag(const engine::RayHit& raycastHit, engine::Body& source) override;

    /// Switches the NPC off and gives the ragdoll in its place; nothing when it has no template or lies already.
    Ref<Object> ReplaceOnRagdoll(bool canWakeUp);
    /// Also throws the hips with an impulse.
    Ref<Object> ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector);
    /// The ragdoll has that health, and gets up unless it has none.
    Ref<Object> ReplaceOnRagdoll(float health);
    Ref<Object> GetRagdollHips() const;

    static void Describe(Description<HumanoidStatusNPC>& type);

private:
    void OnCollisionSpecific() override;

    Ref<Object> SwapForRagdoll(bool canWakeUp, float health);
    Object& TakePosedRagdoll(Object& prefab);
    void OnRagdollReturned(Object& ragdoll);
    void SetAfloat(Object& ragdoll);
    void AttachWakeUper(Object& ragdoll, float health);
    void LeaveCorpse(Object& ragdoll);

    /// What one life holds, and none passes on to the next.
    struct Use {
        Ref<Object> Ragdoll;  ///< standing in for the body while it is down
        Ref<game::RagdollWakeUper> WakeUper;

        bool operator==(const Use&) const = default;
    };

    Use use_;
};

}  // namespace game
