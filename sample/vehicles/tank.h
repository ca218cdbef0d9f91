// The tank: its template and its place on the airfield's apron.
#pragma once

#include "sample/prelude.h"

namespace sample {

Object& TankTemplate();
/// Shells, one at a time, with a reload between.
Object& TankCannonTemplate();
void ParkTank(Object& group);

}  // namespace sample
