#pragma once

#include "game/actors/combat/weapon_types.h"
#include "game/prelude.h"
#include "game/weapons/ammo/ammo_item.h"

namespace game {

/// The player's stock of one kind of ammunition. It is saved as the owned count of its shop item.
class JointAmmoContainer : public Component {
public:
    Ref<IAmmoItem> GameItemAmmo;

    int AmmoCount() const { return GetAmmoCount(); }
    void SetAmmoCount(int count) { ammoCount = count; }
    /// Stops at the largest int.
    void AddRounds(int rounds) { ammoCount = engine::ToInt(static_cast<double>(ammoCount) + rounds); }

    /// Reads the count from the shop's table.
    void UpdateAmmo();
    void SaveAmmo() const;
    /// Raised by SaveAmmo with the kind of the stock saved, for the HUD's ammunition button.
    static engine::Event<AmmoTypes>& OnAmmoSaved();
    /// Redraws the HUD's counter if the gun in hand draws on this stock.
    void ShowCount() const;

    static void Describe(Description<JointAmmoContainer>& type);

protected:
    virtual int GetAmmoCount() const { return ammoCount; }

private:
    int ammoCount = 0;
};

/// A stock that is the player's stamina.
class EnergyAmmoContainer : public JointAmmoContainer {
public:
    bool IsPlayer = false;

    static void Describe(Description<EnergyAmmoContainer>& type);

private:
    int GetAmmoCount() const override;
};

}  // namespace game
