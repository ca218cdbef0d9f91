#pragma once

#include "game/npc/combat/weapon_for_smart_humanoid_npc.h"
#include "sample/prelude.h"

namespace sample {

/// What an NPC fights with. One with a pistol uses its fists up close.
enum class NpcKit { Fists, Bat, Pistol, EyeLasers };

WeaponForSmartHumanoidNPC& KitTemplate(NpcKit kit);

}  // namespace sample
