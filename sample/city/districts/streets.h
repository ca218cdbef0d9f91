#pragma once

#include "sample/city/parts/site.h"

namespace sample {

/// The asphalt with its markings, and all paving, from the street plan.
void BuildStreets(Object& city);

/// A kerb of that length along x through the origin of the site's current frame, with the street towards -z.
void AddKerb(Site& site, float length);

}  // namespace sample
