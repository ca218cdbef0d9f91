#pragma once

#include "game/weapons/ranged/ranged_weapon.h"

namespace game {

/// A gun that runs on the player's stamina, and never reloads.
class EnergyAmmoRangedWeapon : public RangedWeapon {
public:
    float EnergyPerShot = 1;

    /// Keeps its shots: they are the player's energy, or an NPC's own cartridge with no stock to go back to.
    void DeInit() override { ForgetCallbacks(); }
    RangedAttackState GetRangedAttackState() override;

    int AmmoInCartridgeCount() const override;
    int AmmoCount() const override { return AmmoInCartridgeCount(); }
    std::string AmmoCountText() const override { return std::to_string(AmmoInCartridgeCount()); }
    void ChangeAmmo(int amount) override;

    static void Describe(Description<EnergyAmmoRangedWeapon>& type);
};

}  // namespace game
