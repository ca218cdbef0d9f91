// The robot cars that come after the hero, and the zone where they come one after another.
#pragma once

#include "sample/prelude.h"

namespace game {
class TrafficManager;
}

namespace sample {

/// A car that a robot drives, and stands up out of.
Object& EnemyRobotCarTemplate();

/// Gives the traffic its robot cars, which come only while the hero is in the fast-spawn area that this adds.
void AddRobotTraffic(TrafficManager& traffic);

}  // namespace sample
