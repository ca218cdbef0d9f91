#pragma once

#include "sample/prelude.h"

namespace game {
class MenuPanelManager;
}

namespace sample::ui {

/// The menu's credits: a button on the main page, and a page that lists the radio's music, which scrolls.
void AddCreditsPage(Object& canvas, MenuPanelManager& panels);

}  // namespace sample::ui
