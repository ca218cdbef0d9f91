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

    Ref<HitEntity> owner;
    Ref<MeleeWeapon> parentWeapon;
    std::vector<Ref<HitEntity>> hitedObjectsList;
};

/// A damage trigger on the player's own body.
class MeleeDamageTriggerPlayer : public MeleeDamageTrigger {
public:
    Ref<Player> Playerplayer;

    static void Describe(Description<MeleeDamageTriggerPlayer>& type);
};

}  // namespace game
