#pragma once

#include "engine/animation/animator.h"
#include "sample/prelude.h"

namespace sample::ui {

/// The page that trades gems for money, a hundred for each gem.
Animator& AddExchangePage(Object& canvas);

}  // namespace sample::ui
