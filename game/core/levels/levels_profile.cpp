/*
 * Keeps a level's record as two separate profile values, under keys that GetLevelId builds. A
 * level with nothing stored reads as locked with no stars.
 */
#include "game/core/levels/levels_profile.h"

#include "game/core/profile/base_profile.h"

namespace game {

LevelInfo LevelsProfile::GetLevelInfo(int level) {
    LevelInfo info;
    info.IsAvailable = BaseProfile::ResolveValue(GetLevelId(level, LevelInfo_isAvaiable), false);
    info.StarsCount = BaseProfile::ResolveValue(GetLevelId(level, LevelInfo_StarsCount), 0);
    return info;
}

void LevelsProfile::SetLevelInfo(int level, LevelInfo info) {
    const engine::Preferences::Batch batch;
    BaseProfile::StoreValue(info.IsAvailable, GetLevelId(level, LevelInfo_isAvaiable));
    BaseProfile::StoreValue(info.StarsCount, GetLevelId(level, LevelInfo_StarsCount));
}

std::string LevelsProfile::GetLevelId(int level, std::string_view field) {
    // Level 3 and the star field give "LevelInfo_3_LevelInfo.StarsCount". Progress already saved
    // is found by this exact form.
    return fmt::format("LevelInfo_{}_{}", level, field);
}

}  // namespace game
