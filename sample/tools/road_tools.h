// The road-map tools set up on the traffic manager, for a designer to run over the game scene.
#pragma once

#include "engine/scene/object.h"

namespace sample {

void AddRoadTools(engine::Object& trafficManager);

}  // namespace sample
