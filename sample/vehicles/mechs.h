// The two walking mechs and their place on the airfield's apron.
#pragma once

#include "sample/prelude.h"

namespace sample {

enum class Mech { Bigfoot, Spider };

/// Seconds from climbing in to walking.
inline constexpr float kMechStandUpSeconds = 1.5f;

Object& MechTemplate(Mech mech);
void ParkMechs(Object& group);

}  // namespace sample
