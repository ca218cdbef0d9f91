/*
 * Passes the clip event on to the current combat controller, with the NPC's own status as
 * initiator and its own object ignored; under another class of controller the event does nothing.
 */
#include "game/npc/body/humanoid_npc.h"

#include "engine/reflect/description.h"
#include "game/npc/combat/smart_humanoid_animation_controller.h"
#include "game/npc/combat/smart_humanoid_controller.h"

namespace game {

ENGINE_TYPE(HumanoidNPC);

void HumanoidNPC::Describe(Description<HumanoidNPC>& type) {
    type.Extends<BaseNPC>().Method("Smash", &HumanoidNPC::Smash);
}

void HumanoidNPC::Smash() {
    if (const auto fighter = CurrentController().As<SmartHumanoidController>()) {
        fighter->AnimationController->Smash(*StatusNpc, {Host()});
    }
}

}  // namespace game
