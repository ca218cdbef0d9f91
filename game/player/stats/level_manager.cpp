/*
 * Adds experience to the player's counters and trades it for levels until the rest falls short of
 * the threshold. AddExperience runs LevelUp in a loop, and UpdateThreshold derives the threshold
 * from the current level before each comparison.
 */
#include "game/player/stats/level_manager.h"

#include "engine/reflect/description.h"
#include "game/core/globals/game_manager.h"
#include "game/core/profile/profile_transaction.h"
#include "game/events/event_sink.h"
#include "game/player/stats/player_info_manager.h"

namespace game {

ENGINE_TYPE(LevelManager);

void LevelManager::Describe(Description<LevelManager>& type) {
    type.Field("ExpForFirstLevel", &LevelManager::ExpForFirstLevel)
        .Field("PercenOfExpForNextLevel", &LevelManager::PercenOfExpForNextLevel);
}

void LevelManager::OnCreate() {
    Register();
    // If the counters don't exist yet, the threshold stays 0 until AddExperience works it out.
    if (PlayerInfoManager::instance) UpdateThreshold();
}

void LevelManager::AddExperience(int exp, bool useVIPmult) {
    PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Experience, exp, useVIPmult);
    for (UpdateThreshold(); PlayerInfoManager::Experience() >= ExpForNextLevel; UpdateThreshold()) {
        // The level, its point and the experience left over land together.
        const ProfileTransaction levelUp;
        // LevelUp raises events, and a listener that adds experience would recompute
        // ExpForNextLevel for the new level. The copy keeps the price of this one.
        const int needed = ExpForNextLevel;
        LevelUp();
        // With 1100 needed and 1250 held, 150 carry over to the next level.
        const int surplus = PlayerInfoManager::Experience() - needed;
        PlayerInfoManager::SetExperience(0);
        PlayerInfoManager::Add(PlayerInfoType::Experience, surplus);
    }
}

void LevelManager::LevelUp() {
    PlayerInfoManager::Add(PlayerInfoType::UpgradePoints, 1);
    // Both counters change before the events below, so that listeners find the new level and its
    // point.
    PlayerInfoManager::Add(PlayerInfoType::LvL, 1);
    if (const auto events = EventSink::instance) events->Event.GetLevelEvent(PlayerInfoManager::Level());
    OnLevelUpAction.Raise();
    if (GameManager::ShowDebugs()) Log::Info("new lvl: {}", PlayerInfoManager::Level());
}

int LevelManager::CalculateExpForLvl(int lvl, int exp) const {
    // Compounds once for each level, back to a whole number each time: from 1000 at 0.1, level 1
    // needs 1100 and level 2 needs 1210.
    for (int level = 0; level < lvl; ++level) {
        const auto previous = static_cast<float>(exp);
        exp = engine::ToInt(previous + PercenOfExpForNextLevel * previous);
    }
    return exp;
}

void LevelManager::UpdateThreshold() {
    // At least 1, since a threshold of 0 would be met by no experience at all, and the loop in
    // AddExperience would not end.
    ExpForNextLevel = std::max(CalculateExpForLvl(PlayerInfoManager::Level(), ExpForFirstLevel), 1);
}

}  // namespace game
