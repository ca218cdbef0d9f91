#pragma once

namespace sample::ui {

/// The incoming call on the HUD, and the pools of items that spontaneous quests reward and offer.
void AddPhone();

}  // namespace sample::ui
