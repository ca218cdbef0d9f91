#pragma once

#include <vector>

#include "game/actors/body/body_motion.h"
#include "game/actors/body/bone_names.h"
#include "game/actors/body/draggable.h"
#include "game/actors/combat/weapon_holder.h"
#include "game/actors/damage/hit_entity.h"
#include "game/core/pools/initable.h"
#include "game/core/ticking/slow_update_proc.h"

namespace engine {
class Body;
class SoundClip;
class SoundSource;
}  // namespace engine

namespace game {

class Transformer;

/// A damageable body with a skeleton: it swims, makes footsteps, holds weapons and falls over as a ragdoll.
class Human : public HitEntity, public IInitable, public IDraggable {
public:
    Ref<engine::SoundSource> AudioSource;
    std::vector<Ref<engine::SoundClip>> footsteps;
    std::vector<Ref<engine::SoundClip>> SwimSplashes;
    float SwimOffset = -1.6f;  ///< the height of the feet over the water's surface
    float SwimLerpMult = 5;
    float DamagePerDrow = 10;
    Ref<Object> Ragdoll;
    /// The template that stands a ragdoll up again. Without one the body takes no collision damage.
    Ref<Object> RagdollWakeUper;
    float DestroyTime = 0;  ///< seconds that a dead ragdoll stays; 0 is for good
    int LayerNumber = 12;   ///< of the ragdoll
    float OnCollisionKnockingTreshold = 10;
    Ref<Object> rootModel;
    bool IsTransformer = false;
    Ref<game::Transformer> Transformer;

    bool IsSwiming = false;
    bool IsDrowning = false;
    bool Remote = false;           ///< something else drives the body
    float DestroyRagdollTime = 0;  ///< the game time at which the dead ragdoll is cleared, or 0

    void Init() override;
    void DeInit() override { ClearCurrentRagdoll(); }
    void Drag(const engine::RayHit& hit, engine::Body& source) override;

    /// Always registers with the EntityManager.
    void Initialization(bool setUpHealth, bool registerInManager) override;
    void InitializationWithoutHPAndAnimator();
    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction) override;
    void Drowning(float waterHeight, float drowningDamageMult) override;

    Ref<engine::Body> MainRigidbody();
    void SetRootModel(Ref<Object> model);
    Ref<Object> GetMetarig();
    /// Remembered, because a vehicle takes the hips out of the model.
    Ref<Object> GetHips();
    static Ref<Object> GetHipsTransform(const Object& model) {
        return model.FindChild(bone_names::PathFromModel({bone_names::kHips}));
    }

    // Ragdoll
    Ref<Object> CurrentRagdoll() const { return currentRagdoll; }
    Ref<Object> GetRagdollHips() const;
    /// A part of the current ragdoll; empty while there is none.
    template <class T>
    Ref<T> FindInRagdoll() const {
        return currentRagdoll ? currentRagdoll->FindInChildren<T>() : nullptr;
    }
    void ReplaceOnRagdoll(bool canWakeUp, bool isDrowning);
    /// Also gives the hips an impulse.
    void ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector, bool isDrowning);
    void ClearCurrentRagdoll();
    /// Gives the model the pose of another with the same bones.
    void BakeRootModelOnPose(const Object& posed);

    /// Immunities to being knocked over by collisions and by explosions. They are counted: each holder sets its own
    /// true and later false.
    bool RDCollInvul() const { return rdCollInvulCount > 0; }
    bool RDExpInvul() const { return rdExpInvulCount > 0; }
    bool RDFullInvul() const { return RDCollInvul() && RDExpInvul(); }
    void SetRDCollInvul(bool hold) { rdCollInvulCount = std::max(rdCollInvulCount + (hold ? 1 : -1), 0); }
    void SetRDExpInvul(bool hold) { rdExpInvulCount = std::max(rdExpInvulCount + (hold ? 1 : -1), 0); }
    void SetRDFullInvul(bool hold);

    // Weapons
    WeaponArchetype GetWeaponType() const;
    RangedWeaponType GetRangedWeaponType() const;
    bool ChangeTypeOfWeapon(WeaponArchetype archetype);
    bool CheckWeaponAmmoExist() const;
    void Attack();
    void Attack(Ref<HitEntity> target);
    void Attack(Vec3 direction);
    void CheckReloadOnWakeUp();
    /// What the weapon in hand would do this step, given whether an attack is asked for.
    AttackState UpdateAttackState(bool attack) const;

    static void Describe(Description<Human>& type);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;
    void OnContactEnter(const engine::Contact& contact) override;
    void OnDie() override;

    virtual void Footsteps();
    /// Floats the body towards its swimming height, and puts its weapon away.
    void Swim();
    /// Knocks the body over when something has flung it.
    virtual void VelocityCheck();
    /// Has the speed check measure anew from here, after a moment of grace.
    void RestartSpeedCheck();
    /// After a collision that hurt.
    virtual void OnCollisionSpecific();
    virtual void OnDieSpecific();
    /// Money behind the body, and ahead of it a health pack for a hurt player, or else the bullets of its gun.
    virtual void DropPickup();
    /// Puts a ragdoll in the body's place and pose, switches the body off, and returns the ragdoll.
    virtual Object& SwapForRagdoll(bool canWakeUp, bool isDrowning);
    virtual bool IsPlayer() const { return false; }

    // Which ragdoll a body falls into, and how it sinks and stands up, is the business of the body's own kind.

    /// The template of a pooled ragdoll for this way of dying, or empty for the ragdoll that the body keeps.
    virtual Ref<Object> RagdollFor(DamageType damageType) const = 0;
    virtual Ref<Object> KeptRagdoll() const = 0;
    /// Lets the ragdoll sink from the water's surface until EndSinking.
    virtual void Sink(Object& ragdoll, float waterHeight) = 0;
    virtual void EndSinking() = 0;
    /// Has the ragdoll stand up as the body again, after a while.
    virtual void StartWakeUp(Object& ragdoll) = 0;

    Ref<IBodyMotion> motion;
    Ref<IWeaponHolder> weapons;
    Ref<Object> currentRagdoll;

private:
    static constexpr float kSpeedCheckSeconds = 1;  ///< over which the speed check measures

    Ref<engine::SoundClip> CurrentStepSound() const;
    Object& TakeRagdoll(bool canWakeUp);
    void FollowWithCamera(bool canWakeUp);

    Ref<engine::Body> mainRigidbody;
    Ref<Object> metarig;
    Ref<Object> hips;

    Ref<Object> specificRagdoll;  ///< the template of a current ragdoll that came from the pool
    int rdCollInvulCount = 0;
    int rdExpInvulCount = 0;

    float timeToClipEnd = 0;
    size_t stepCount_ = 0;

    SlowUpdateProc slowUpdateProc{[this] { VelocityCheck(); }, kSpeedCheckSeconds};
    Vec3 lastPosition;
    float checkSpeedTimer = 0;  ///< seconds until the speed check is armed
};

}  // namespace game
