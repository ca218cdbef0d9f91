#pragma once

namespace sample::ui {

/// The panel that lists what a quest paid, and the HUD's countdown of a timed quest.
void AddQuestCompletePanel();
void AddQuestTimer();

}  // namespace sample::ui
