#pragma once

#include "game/actors/combat/weapon_types.h"

namespace game {

/// The numbers are those of the animator's melee states.
enum class MeleeAttackState {
    None = -2,
    Idle = -1,
    PunchLeft1 = 0,
    PunchLeft2,
    PunchLeft3,
    PunchRight1,
    PunchRight2,
    PunchRight3,
    PunchRight4,
    StabRight1 = 20,
    StabRight2,
    StabRight3,
    DoubleArmHit1 = 30,
    DoubleArmHit2,
    DoubleArmHit3,
    BattleAxeHit1 = 40,
    BattleAxeHit2,
    LowKickLeft1 = 100,
    LowKickRight1,
    HighKickLeft1,
    HighKickRight1,
    HighKickRight2,
    HighKick360Right1,
    GroundSmash = 125,
};

enum class RangedAttackState { None = -1, Idle, Shoot, Recharge, ShootInFriendly };

/// What a body means to do with its weapon in one physics step.
struct AttackState {
    game::MeleeAttackState MeleeAttackState = game::MeleeAttackState::None;
    game::RangedAttackState RangedAttackState = game::RangedAttackState::None;
    game::RangedWeaponType RangedWeaponType = game::RangedWeaponType::None;
    game::MeleeWeaponType MeleeWeaponType = game::MeleeWeaponType::Hand;
    bool Aim = false;
    bool CanAttack = false;
};

}  // namespace game
