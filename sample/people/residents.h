#pragma once

namespace sample {

/// Adds respawn points for the people who keep to one place: loiterers and an officer on Harbour Square, and the gang
/// in the container yard.
void AddResidents();

}  // namespace sample
