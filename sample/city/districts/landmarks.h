// The blocks that hold the named places.
#pragma once

#include "sample/city/parts/site.h"

namespace sample {

void BuildHarbourSquare(Site& site);
void BuildTower(Site& site);
void BuildCarPark(Site& site);
void BuildContainerYard(Site& site);

}  // namespace sample
