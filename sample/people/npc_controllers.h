#pragma once

#include <vector>

#include "engine/physics/physics_surface.h"
#include "game/npc/body/base_npc.h"
#include "sample/prelude.h"

namespace sample {

/// The three controller templates, which all NPCs share.
std::vector<BaseNPC::NPCControllerLink> NpcControllers();

/// The controller of a visitor to a place, who walks between the place's points of interest.
Ref<BaseControllerNPC> VisitorController();

/// The surface of an NPC that walks: without friction, it slides along walls and up kerbs.
PhysicsSurface& WalkingSurface();

}  // namespace sample
