/*
 * Registers one NPC kind's body parts, colliders, weapon template and temperament for reflection.
 * The component holds data only, so a new field needs a line here to be described along with the
 * others.
 */
#include "game/npc/body/specific_npc_links.h"

#include "engine/physics/collider.h"
#include "engine/reflect/description.h"
#include "game/npc/combat/weapon_for_smart_humanoid_npc.h"

namespace game {

ENGINE_TYPE(SpecificNPCLinks);

void SpecificNPCLinks::Describe(Description<SpecificNPCLinks>& type) {
    type.Field("Hips", &SpecificNPCLinks::Hips)
        .Field("Head", &SpecificNPCLinks::Head)
        .Field("LeftHand", &SpecificNPCLinks::LeftHand)
        .Field("RightHand", &SpecificNPCLinks::RightHand)
        .Field("ModelColliders", &SpecificNPCLinks::ModelColliders)
        .Field("UsingWeapons", &SpecificNPCLinks::UsingWeapons)
        .Field("SmartActionType", &SpecificNPCLinks::SmartActionType)
        .Field("SmartSprintTime", &SpecificNPCLinks::SmartSprintTime);
}

}  // namespace game
