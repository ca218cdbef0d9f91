#pragma once

#include "game/prelude.h"

namespace game {

class HitEntity;

enum class TargetType { Enemy, Default, UseObject, None };

/// What a shot met.
struct CastResult {
    Ref<Object> TargetObject;
    Vec3 HitPosition;  ///< the end of the ray when it met nothing
    game::TargetType TargetType = game::TargetType::None;
    Ref<game::HitEntity> HitEntity;
    Vec3 HitVector;  ///< the ray's direction
    float RayLength = 0;
};

}  // namespace game
