#pragma once

#include "game/prelude.h"

namespace game {

class HitEntity;

/// The hit box on a bone of a fallen body, which a blow strikes as the whole body. A ragdoll's bones fill it.
class IRagdollBone {
public:
    /// The fallen body that the bone belongs to; empty once it has been put away.
    virtual Ref<HitEntity> WholeBody() const = 0;

protected:
    ~IRagdollBone() = default;
};

}  // namespace game
