/*
 * Binds a pooled controller to one NPC: Init records the NPC and may replace its animator's state
 * machine, while DeInit ends the listening begun through ListenWhileInUse and then forgets the
 * NPC, which turns IsInited false.
 */
#include "game/npc/controllers/base_controller_npc.h"

#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/reflect/description.h"
#include "game/npc/body/base_npc.h"

namespace game {

ENGINE_TYPE(BaseControllerNPC);

void BaseControllerNPC::Describe(Description<BaseControllerNPC>& type) {
    type.Field("AnimatorWithController", &BaseControllerNPC::AnimatorWithController);
}

void BaseControllerNPC::Init(BaseNPC& controlledNPC) {
    CurrentControlledNpc = controlledNPC;
    if (AnimatorWithController) controlledNPC.NPCAnimator->SetMachine(AnimatorWithController->Machine());
}

void BaseControllerNPC::DeInit() {
    inUse_.End();
    CurrentControlledNpc = nullptr;
}

}  // namespace game
