#pragma once

#include "game/actors/damage/hit_entity.h"
#include "game/core/pools/initable.h"
#include "game/core/pools/use_state.h"
#include "game/core/ticking/slow_update_proc.h"

namespace game {

class BaseNPC;

/// An NPC's health: hits raise the alarm, hard collisions hurt, and death drops pick-ups and pools the NPC.
class BaseStatusNPC : public HitEntity, public IInitable, public IUseState {
public:
    Ref<game::BaseNPC> BaseNPC;

    void Init() override;
    void DeInit() override {}
    Note NoteUse() const override;

    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction) override;
    void OnDie() override;
    virtual void OnStatusAlarm(HitEntity& disturber);
    virtual void DropPickup();

    /// Robots leave energy where people leave money and bullets.
    bool IsRobot() const;

protected:
    void OnCreate() override;
    /// After a hard collision, or on being flung, when the NPC has survived.
    virtual void OnCollisionSpecific() {}

private:
    void OnEnable() override;
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnContactEnter(const engine::Contact& contact) override;
    void VelocityCheck();
    /// Gives the speed check its grace from here, as a use begins and as the NPC wakes.
    void ArmSpeedCheck();

    static constexpr float kVelocityCheckPeriod = 1;  ///< seconds
    SlowUpdateProc slowUpdateProc{[this] { VelocityCheck(); }, kVelocityCheckPeriod};

    /// What one use holds, and none passes on to the next.
    struct Use {
        Vec3 LastPosition;
        float CheckSpeedTimer = 0;  ///< seconds

        bool operator==(const Use&) const = default;
    };

    Use use_;
};

}  // namespace game
