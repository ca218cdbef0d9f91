// What drives the city's cars, and who sits in them. All are templates.
#pragma once

#include "sample/people/npcs.h"
#include "sample/prelude.h"

namespace sample {

Object& TrafficDriverTemplate();
Object& AutopilotTemplate();
/// Drives the army's tank, and lays and fires its cannon; in a police car it only drives.
Object& TankCrewAutopilotTemplate();
/// Drives a robot's car, which stands up as the robot in the end.
Object& TransformerAutopilotTemplate();

/// A seated person, who gets out as NpcTemplate(role, lookIndex).
Object& SeatedDriverTemplate(NpcRole role, int lookIndex);

}  // namespace sample
