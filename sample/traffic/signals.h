#pragma once

namespace sample {

/// Puts traffic lights at every junction of three or four streets.
void AddTrafficLights();

}  // namespace sample
