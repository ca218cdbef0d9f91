#pragma once

#include "game/prelude.h"

namespace engine {
class SoundSource;
}

namespace game {

class HitEntity;
class Weapon;

/// What the guns of a driven vehicle share: the sound of a shot, from the controller's own speaker, and the damage
/// that a hit deals.
class VehicleGunController : public Component {
protected:
    void OnCreate() override;

    void InflictDamageEvent(Weapon& weapon, Ref<HitEntity> owner, HitEntity& victim, Vec3 hitPos, Vec3 hitVector,
                            float defenceReduction);
    void OverallWeaponAttackEvent(Weapon& weapon);

    Ref<engine::SoundSource> audioSource;
};

}  // namespace game
