#pragma once

#include "sample/prelude.h"

namespace sample {

/// The HUD's button that opens the shop on the ammunition of the kind the hero last stocked up on.
void AddAmmoButton();

}  // namespace sample
