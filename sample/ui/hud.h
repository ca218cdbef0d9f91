#pragma once

namespace sample::ui {

/// Adds the player's bars, wallet and wanted stars, the feed and the world marks to the Game scene, and ties them to
/// the player and the managers, which must be there already.
void AddHudDisplays();

}  // namespace sample::ui
