#pragma once

#include "sample/prelude.h"

namespace sample {

/// Puts the playable hero into the scene, at the start.
Object& AddHero();

/// The template of another playable model, which the hero can change into.
Object& SecondHeroTemplate();
/// The template of the robot, which turns into a car.
Object& RobotHeroTemplate();

}  // namespace sample
