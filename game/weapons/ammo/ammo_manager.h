#pragma once

#include <vector>

#include "game/actors/combat/weapon_types.h"
#include "game/core/bases/found_instance.h"
#include "game/weapons/ammo/ammo_item.h"

namespace game {

class JointAmmoContainer;

/// Owns the player's ammunition stocks, one for each kind.
class AmmoManager : public Component, public FoundInstance<AmmoManager> {
public:
    /// Takes in the stocks that content placed below it. Every other operation does this first.
    void Init();

    Ref<JointAmmoContainer> GetContainer(AmmoTypes type);
    bool HasContainers();
    /// Unless the kind has one. It starts at the saved count, or else at one stack.
    void CreateContainer(IAmmoItem& item);
    /// Adds a stack to the item's stock, or makes that stock.
    void AddContainer(IAmmoItem& item);
    /// Adds and saves one stack.
    void AddAmmo(AmmoTypes type);
    /// Reads the kind's count from the shop's table.
    void UpdateAmmo(AmmoTypes type);

private:
    void OnAppQuit() override;

    std::vector<Ref<JointAmmoContainer>> ammoContainers;
    bool inited = false;
};

}  // namespace game
