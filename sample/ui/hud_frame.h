#pragma once

#include "sample/prelude.h"

namespace sample::ui {

/// The full-screen sheets of "UI/Canvas/Game", back to front. A page hides them all.
///
/// The screen is shared out like this. Top left, 560 x 240: health, stamina and level, with the feed below them.
/// Top right: the pause button and wallet down to 130, then the weapon down to 330. Top centre: the wanted stars.
/// The lower two thirds are for the controls.
enum class HudSheet { Effects, Controls, Displays };

/// The Game scene's canvas. Its root "UI" is made at the first call.
Object& GameCanvas();
Object& Sheet(HudSheet sheet);

}  // namespace sample::ui
