#pragma once

#include "engine/animation/animator.h"
#include "sample/prelude.h"

namespace sample::ui {

/// The shop's page: a tab for each category of items, its entries, the selected item's panel and buttons, the slot
/// dialogs and the offers of what a purchase lacks. It links them to the shop.
Animator& AddShopPage();

}  // namespace sample::ui
