// The tank: its template and its place on the airfield's apron.
#pragma once

#include "sample/prelude.h"

namespace game {
class Autopilot;
}

namespace sample {

Object& TankTemplate();
/// The army's tank, which the police call out at the top wanted level; an autopilot with a gunner drives it.
Object& ArmyTankTemplate();
/// Gives the autopilot a crew that lays the tank's cannon on the hero and fires while the police want them.
void AddTankGunner(game::Autopilot& autopilot);
/// Shells, one at a time, with a reload between.
Object& TankCannonTemplate();
void ParkTank(Object& group);

}  // namespace sample
