#pragma once

#include "game/prelude.h"

namespace game {

class HitEntity;

enum class AttackMethod { None = -1, Attack, AttackByDirection, AttackEntity };

/// A holder's last attack request, kept until the animation is ready to carry it out.
struct AttackTargetParameters {
    game::AttackMethod AttackMethod = game::AttackMethod::None;
    Ref<HitEntity> Victim;
    Vec3 Direction;
};

}  // namespace game
