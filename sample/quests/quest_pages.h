#pragma once

#include "sample/prelude.h"

namespace game {
class GameEventManager;
class SpyingSlider;
}  // namespace game

namespace sample {

/// The HUD's bar of a spying task, hidden until one runs.
SpyingSlider& AddSpyingBar();
/// The quest page's list, the quest arrow and its switch on the HUD, and the phone that offers quests.
void AddQuestPages(GameEventManager& manager, Object& world);

}  // namespace sample
