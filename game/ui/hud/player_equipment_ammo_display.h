#pragma once

#include <vector>

#include "game/actors/combat/weapon_types.h"
#include "game/prelude.h"

namespace engine {
class Button;
}

namespace game {

class GameItemAmmo;

/// The HUD's ammunition button, which stands for the kind whose stock was saved last.
class PlayerEquipmentAmmoDisplay : public Component {
public:
    /// By ammunition kind.
    std::vector<Ref<GameItemAmmo>> PatronsGameItem;
    Ref<engine::Button> AmmoButton;
    AmmoTypes ammoTypes = AmmoTypes::mm9;

    /// Presses its button, then, once the player holds any ammunition, opens the shop on this kind's entry.
    void UseEquipmentItemAmmo();

    static void Describe(Description<PlayerEquipmentAmmoDisplay>& type);

private:
    void OnStart() override;
};

}  // namespace game
