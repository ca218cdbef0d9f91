// What drives the city's cars, and who sits in them. All are templates.
#pragma once

#include "sample/people/npcs.h"
#include "sample/prelude.h"

namespace sample {

Object& TrafficDriverTemplate();
Object& AutopilotTemplate();

/// A seated person, who gets out as NpcTemplate(role, lookIndex).
Object& SeatedDriverTemplate(NpcRole role, int lookIndex);

}  // namespace sample
