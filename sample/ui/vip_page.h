#pragma once

#include "engine/animation/animator.h"
#include "sample/prelude.h"

namespace sample::ui {

/// The offer of the next player level, paid in money for its experience.
Animator& AddLevelPage(Object& canvas);
/// The offer of the next VIP level, whose items it adds to the shop's registry.
Animator& AddVipPage(Object& canvas);

}  // namespace sample::ui
