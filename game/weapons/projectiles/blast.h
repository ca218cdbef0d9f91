#pragma once

#include "game/prelude.h"

namespace game {

class HitEntity;

/// What a projectile sets off where it ends. The explosion fills it; a pooled one goes back once it has gone off.
class IBlast {
public:
    /// The figures given stay with the pooled instance, for the next use that gives none.
    virtual void SetOff(Ref<HitEntity> initiator, float maxDamage, float range) = 0;
    virtual void SetOff(Ref<HitEntity> initiator, float maxDamage, float range, float force) = 0;

protected:
    ~IBlast() = default;
};

}  // namespace game
