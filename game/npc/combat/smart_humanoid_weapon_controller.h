#pragma once

#include <vector>

#include "game/actors/combat/attack_state.h"
#include "game/actors/combat/weapon_types.h"
#include "game/prelude.h"

namespace engine {
class SoundSource;
}

namespace game {

class BaseNPC;
class HitEntity;
class Weapon;
class WeaponForSmartHumanoidNPC;

/// Holds a fighter's weapons, says what attack is possible, and carries it out when the animation gets there.
class SmartHumanoidWeaponController : public Component {
public:
    Ref<engine::SoundSource> WeaponAudio;
    std::vector<Ref<Weapon>> Weapons;  ///< those of the NPC's kit

    void Init(BaseNPC& npc);
    void DeInit();

    Ref<Weapon> CurrentWeapon() const { return use_.Held; }
    WeaponArchetype CurrentArchetype() const;
    /// Tells whether the NPC now holds a weapon of that kind. An empty gun is passed over.
    bool ActivateWeaponByType(WeaponArchetype archetype);
    void ChangeWeapon(Weapon& weapon);
    bool CheckCurrentWeaponAmmoExist() const;
    void ShowWeapon();
    void HideWeapon();
    /// Ends a reload that was cut short when the NPC was knocked down.
    void CheckReloadOnWakeUp();

    AttackState UpdateAttackState(bool attack);
    /// Names the victim of the shots to come.
    void Attack(Ref<HitEntity> victim) { use_.Victim = victim; }
    void AttackWithWeapon();
    void MeleeWeaponAttack(int meleeAttackState);

    static void Describe(Description<SmartHumanoidWeaponController>& type);

private:
    void OnEnable() override;
    void PutAwayWeapon();
    void OnWeaponAttack(Weapon& weapon);

    /// What one NPC's use of the controller holds, and none passes on to the next.
    struct Use {
        Ref<HitEntity> Owner;
        Ref<WeaponForSmartHumanoidNPC> Kit;
        Ref<Weapon> Held;
        Ref<HitEntity> Victim;
    };

    Use use_;
};

}  // namespace game
