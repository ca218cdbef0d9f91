#pragma once

#include "game/prelude.h"

namespace engine {
class Animator;
}

namespace game {

class BaseNPC;

/// A pooled behaviour that takes over an NPC's body for a while.
class BaseControllerNPC : public Component {
public:
    /// Optional. Its state machine is put on the NPC's animator.
    Ref<engine::Animator> AnimatorWithController;
    Ref<BaseNPC> CurrentControlledNpc;

    bool IsInited() const { return static_cast<bool>(CurrentControlledNpc); }

    virtual void Init(BaseNPC& controlledNPC);
    virtual void DeInit();

    static void Describe(Description<BaseControllerNPC>& type);
};

}  // namespace game
