#pragma once

#include "game/prelude.h"

namespace game {

class N_UIGame;
class PlayerEquipmentAmmoDisplay;

/// Where panels and managers elsewhere find the game scene's menu and its ammunition button, each of which registers
/// itself when it starts. A later one replaces an earlier one, and a destroyed one leaves an empty reference.
struct Config {
    static inline Ref<N_UIGame> n_UIGame;
    static inline Ref<PlayerEquipmentAmmoDisplay> playerEquipmentAmmoDisplay;
};

}  // namespace game
