#pragma once

#include "sample/prelude.h"

namespace sample {

/// The manager that gets the hero into and out of vehicles, with its two buttons.
void AddVehicleInteraction(Object& managers);
/// Respawn points for cars at the kerb by the start and in the car park. They come after the managers.
void AddParkedCars();

}  // namespace sample
