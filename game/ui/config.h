#pragma once

#include "game/prelude.h"

namespace game {

class GetRewardInGame;
class N_UIGame;
class PlayerEquipmentAmmoDisplay;

/// Where panels and managers elsewhere find the game scene's menu, its ammunition button and its reward offer, each of
/// which registers itself when it starts. A later one replaces an earlier one, and a destroyed one leaves an empty
/// reference.
struct Config {
    static inline Ref<N_UIGame> n_UIGame;
    static inline Ref<PlayerEquipmentAmmoDisplay> playerEquipmentAmmoDisplay;
    static inline Ref<GetRewardInGame> getRewardInGame;
};

}  // namespace game
