#pragma once

#include "game/actors/damage/hit_entity.h"
#include "game/npc/status/npc_at_wheel.h"

namespace game {

class Player;

/// The pooled hit box of whoever sits in a vehicle, NPC or player.
class DriverStatus : public HitEntity {
public:
    /// Takes over the health, defence and faction of the player on that object, or of the NPC driver at or above it.
    void Init(Object& originalDriver, bool vulnerable);

    bool IsPlayer() const { return static_cast<bool>(use_.Player); }
    bool InArmoredVehicle() const { return use_.InArmoredVehicle; }

    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction) override;
    void OnDie() override;

private:
    /// What one driver's time in the seat holds, and none passes on to the next.
    struct Use {
        Ref<INpcAtWheel> Dummy;  ///< for an NPC driver
        Ref<game::Player> Player;
        bool InArmoredVehicle = false;
    };

    Use use_;
};

}  // namespace game
