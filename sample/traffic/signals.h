#pragma once

#include "sample/prelude.h"

namespace sample {

/// Makes an object a traffic signal for the lane coming towards its front: its post, lamps, stop zone and light.
void BuildSignal(Object& root);

/// Puts traffic lights at every junction of three or four streets.
void AddTrafficLights();

}  // namespace sample
