// The fixed things that furnish squares, quays and roofs. Each stands at the origin of the site's current frame, and
// faces its +z.
#pragma once

#include "sample/city/parts/site.h"

namespace sample {

void AddBench(Site& site);
/// A stone tub with a tree in it.
void AddPlanter(Site& site);
/// A table and stools under a parasol.
void AddCafeTable(Site& site, Color parasol);
void AddKiosk(Site& site, int shop);
void AddFountain(Site& site);
/// A two-sided poster 12 m wide on legs of that height.
void AddBillboard(Site& site, int poster, float legs);
void AddWaterTank(Site& site);
void AddAirVent(Site& site);
void AddMast(Site& site, float height);
void AddLandingPad(Site& site, float radius);
/// A shipping container, 6.4 m along x.
void AddContainer(Site& site, Color color);

/// A striped canopy that slopes out from a wall at z = 0, towards -z.
void AddAwning(MeshBuilder& mesh, Vec3 top, float width, Color color);

}  // namespace sample
