#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class WeaponForSmartHumanoidNPC;

/// An NPC's temperament in a fight. A neutral one fights until it is badly hurt.
enum class ActionType { Coward, Neutral, Agressive };

/// What the shared combat controller needs to know about one kind of NPC.
class SpecificNPCLinks : public Component {
public:
    Ref<Object> Hips;
    Ref<Object> Head;
    Ref<Object> LeftHand;
    Ref<Object> RightHand;
    std::vector<Ref<engine::Collider>> ModelColliders;
    Ref<WeaponForSmartHumanoidNPC> UsingWeapons;  ///< a template
    ActionType SmartActionType = ActionType::Coward;
    float SmartSprintTime = 2;  ///< seconds at the start of a flight

    static void Describe(Description<SpecificNPCLinks>& type);
};

}  // namespace game
