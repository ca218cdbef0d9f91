#pragma once

#include <string>
#include <string_view>

namespace game {

/// What the player has achieved in one level.
struct LevelInfo {
    int StarsCount = 0;
    bool IsAvailable = false;
};

/// The level records of the save profile.
class LevelsProfile {
public:
    static constexpr std::string_view LevelInfo_isAvaiable = "LevelInfo.isAvaiable";
    static constexpr std::string_view LevelInfo_StarsCount = "LevelInfo.StarsCount";

    static LevelInfo GetLevelInfo(int level);
    static void SetLevelInfo(int level, LevelInfo info);

    /// The profile key of one field of a level.
    static std::string GetLevelId(int level, std::string_view field);
};

}  // namespace game
