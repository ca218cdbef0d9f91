// The robot skin: a hero that turns into a car and back, and burns what it looks at.
#pragma once

#include "sample/characters/looks.h"
#include "sample/prelude.h"

namespace sample {

const Look& RobotLook();

/// Makes a built hero the robot: its unfolding, its car and its eyes.
void AddRobotForm(Object& hero);

/// Makes a built NPC a robot that stands up out of its car.
void AddRobotNpcForm(Object& npc);

/// The car that the robot becomes, for the pool.
Object& RobotCarTemplate();

/// The buttons that turn the robot and fire its eyes, on the character's and the car's panels, and a target for its
/// eyes behind the start.
void AddRobotContent();
/// The pause page's button that puts on the robot skin, beside the hero switch.
void AddRobotSwitch(Object& page);

}  // namespace sample
