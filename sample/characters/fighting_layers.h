// What the hero's state machine and that of fighting NPCs have in common.
#pragma once

#include "sample/kit/machine_builder.h"

namespace sample {

/// Put the behaviours that do the harm on the state that is being written.
struct AttackAssistants {
    void (*Melee)(MachineBuilder&);
    void (*Shooting)(MachineBuilder&);
};

/// Idle on guard in the middle, and a step in each of eight directions round it.
std::vector<BlendPoint> StrafeBlend();

/// Adds the attack parameters, and layers for a carried gun, for the upper body and for attacks with the whole body.
void AddFightingLayers(MachineBuilder& machine, const AttackAssistants& assistants);

}  // namespace sample
