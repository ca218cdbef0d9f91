// The tooltip that HUD items show beside themselves when pressed.
#pragma once

namespace sample::ui {

/// Puts it on the Game scene's canvas, hidden until an item asks for it.
void AddTooltip();

}  // namespace sample::ui
