// What carries a person's health while the person lies on the ground or sits in a vehicle.
#pragma once

#include "game/actors/sensors/character_water_sensor.h"
#include "sample/prelude.h"

namespace sample {

/// Stands any ragdoll up again, the hero's too.
Object& WakeUpTemplate();

/// A driver's hit box, with its pivot at the hips.
Object& DriverStatusTemplate();

/// Adds a child with a trigger that drowns the person whose status is given it.
CharacterWaterSensor& AddDrowningSensor(Object& parent);

}  // namespace sample
