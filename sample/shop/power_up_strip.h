#pragma once

namespace sample::ui {

/// The HUD's strip of running power-ups, under the quick-use buttons: each one's icon and the time that it has left.
void AddPowerUpStrip();

}  // namespace sample::ui
