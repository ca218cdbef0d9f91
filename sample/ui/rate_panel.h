#pragma once

namespace sample::ui {

/// Adds to the Game scene the panel that, a day after the first game, asks once for a rating in the store.
void AddRatePanel();

}  // namespace sample::ui
