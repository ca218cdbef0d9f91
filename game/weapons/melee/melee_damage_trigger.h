#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class HitEntity;
class MeleeWeapon;
class Player;

/// The trigger on a fist, foot or blade. While it is open, it reports each entity that it touches to its weapon, once.
class MeleeDamageTrigger : public Component {
public:
    bool DebugLog = false;
    Ref<engine::Collider> DamageTrigger;  ///< its own collider when empty

    void Init(MeleeWeapon& weapon);
    /// Opening it starts a new swing.
    void SetAttackStatus(bool status);

    static void Describe(Description<MeleeDamageTrigger>& type);

private:
    void OnTriggerEnter(engine::Collider& other) override;

    /// What one holder's use of the weapon holds, and none passes on to the next.
    struct Use {
        Ref<HitEntity> Owner;
        Ref<MeleeWeapon> Weapon;
        std::vector<Ref<HitEntity>> Struck;  ///< in the present swing
    };

    Use use_;
};

/// A damage trigger on the player's own body.
class MeleeDamageTriggerPlayer : public MeleeDamageTrigger {
public:
    Ref<Player> Playerplayer;

    static void Describe(Description<MeleeDamageTriggerPlayer>& type);
};

}  // namespace game
