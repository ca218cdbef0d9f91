#pragma once

#include "game/prelude.h"

namespace engine {
class Animator;
}

namespace game {

class HitEntity;

/// What a transformer asks of the NPC whose body it is: its animator, to hold its controller still while the body
/// switches form, and to go for a target once it stands again. The NPCs' bodies fill it.
class ITransformingNpc {
public:
    virtual Ref<engine::Animator> BodyAnimator() const = 0;
    /// Switches the controller in use on or off; does nothing while there is none.
    virtual void SetControllerEnabled(bool on) = 0;
    /// Takes up the fight with the target, when the NPC's fighting controller can.
    virtual void GoFor(Ref<HitEntity> target) = 0;

protected:
    ~ITransformingNpc() = default;
};

}  // namespace game
