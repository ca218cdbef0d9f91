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

protected:
    /// Listens with a method until DeInit, so that the next NPC to take this controller hears nothing of the last.
    template <class... Args, class Method>
    void ListenWhileInUse(engine::Event<Args...>& event, Method method) {
        event.AddDuring(inUse_, engine::OwnerFor<Method>(this), method);
    }

private:
    engine::Span inUse_;
};

}  // namespace game
