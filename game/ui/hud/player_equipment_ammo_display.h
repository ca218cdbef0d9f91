#pragma once

#include "game/actors/combat/weapon_types.h"
#include "game/core/bases/scene_instance.h"

namespace game {

/// Knows which ammunition the HUD's refill button stands for: the kind whose stock was saved last.
class PlayerEquipmentAmmoDisplay : public Component, public SceneInstance<PlayerEquipmentAmmoDisplay> {
public:
    AmmoTypes ammoTypes = AmmoTypes::mm9;

    static void Describe(Description<PlayerEquipmentAmmoDisplay>& type);

private:
    void OnCreate() override { Register(); }
};

}  // namespace game
