#pragma once

#include "game/actors/damage/hit_entity.h"

namespace game {

class DummyDriver;
class Player;

/// The pooled hit box of whoever sits in a vehicle, NPC or player.
class DriverStatus : public HitEntity {
public:
    /// Takes over the health, defence and faction of the player on that object, or of the NPC driver at or above it.
    void Init(Object& originalDriver, bool vulnerable);

    bool IsPlayer() const { return static_cast<bool>(playerScript); }
    bool InArmoredVehicle() const { return inArmoredVehicle_; }

    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction) override;
    void OnDie() override;

private:
    Ref<DummyDriver> dummyDriver;
    Ref<Player> playerScript;
    bool inArmoredVehicle_ = false;
};

}  // namespace game
