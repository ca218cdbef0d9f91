// The levels that the menu lists, run in the city against the clock, and the stand that offers extra content.
#pragma once

#include "sample/city/places.h"
#include "sample/prelude.h"

namespace game {
class UIMenu;
}

namespace sample {

inline constexpr int kLevelsCount = 3;
/// Where every level's run begins, on the pavement west of the avenue, facing north along it.
inline constexpr Spot kLevelStart{{-10.9f, places::kPavement, -180}, 0};
/// The stand of the extra content, south of the levels' start on the same pavement.
inline constexpr Spot kDownloadStand{{-10.9f, places::kPavement, -200}, 0};

/// How far from the start each level's finish lies, in metres.
float LevelLength(int level);

/// The list of levels in the menu, opened from its main page.
void AddLevelSelect(Object& canvas, UIMenu& menu);
/// The levels' start and finishes, their clock and end pages, and the download stand with its panel.
void AddLevels(Object& world);

}  // namespace sample
