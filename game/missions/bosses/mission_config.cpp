/*
 * Binds boss missions and their rewards to the content system, and carries out what happens on a
 * win. Award changes the player's figures and Announce separately tells of it in the HUD. Each
 * mission's count of wins lives in the preferences under its missionId: it is loaded when the
 * mission is enabled and read again before each increase.
 */
#include "game/missions/bosses/mission_config.h"

#include <fmt/format.h>

#include "engine/reflect/content_numbers.h"
#include "engine/reflect/description.h"
#include "engine/storage/preferences.h"
#include "engine/ui/sprite.h"
#include "game/bosses/body/boss_manager.h"
#include "game/marks/map/mark_mini_map_config.h"
#include "game/ui/hud/in_game_log_manager.h"

namespace game {

ENGINE_TYPE(MissionReward);
ENGINE_TYPE(SimpleReward);
ENGINE_TYPE(MissionConfigBase);
ENGINE_TYPE(SimpleMission);
ENGINE_TYPE(MissionList);

void MissionReward::Describe(Description<MissionReward>& type) {
    type.Field("icon", &MissionReward::icon)
        .Field("iconColor", &MissionReward::iconColor)
        .Field("title", &MissionReward::title);
}

void SimpleReward::Describe(Description<SimpleReward>& type) {
    type.Extends<MissionReward>()
        .Field("amount", &SimpleReward::amount)
        .Range(0, engine::kLargestContentNumber)
        .Field("rewardType", &SimpleReward::rewardType)
        .Field("useVipMultiply", &SimpleReward::useVipMultiply);
}

// Without a player manager the reward is logged as an error and not paid. Nothing is thrown, so
// the caller is not told.
void SimpleReward::Award() {
    const Ref<PlayerInfoManager> info = PlayerInfoManager::instance;
    if (!info) {
        Log::Error("PlayerInfoManager.Instance - not init, can't gain Reward.");
        return;
    }
    info->ChangeInfoValue(rewardType, amount, useVipMultiply);
}

// Stays silent without a player manager, since Award pays nothing then. An amount of 250 reads
// "+250" for money and "250" for gems; other figures get no message.
void SimpleReward::Announce() const {
    if (!PlayerInfoManager::instance) return;
    if (rewardType == PlayerInfoType::Money) InGameLogManager::Tell(MessageType::Money, fmt::format("+{}", amount));
    if (rewardType == PlayerInfoType::Gems) InGameLogManager::Tell(MessageType::Gems, fmt::format("{}", amount));
}

// CompleteCount is left out on purpose of content: it belongs to the player and comes from the
// preferences.
void MissionConfigBase::Describe(Description<MissionConfigBase>& type) {
    type.Field("missionId", &MissionConfigBase::missionId)
        .Field("title", &MissionConfigBase::title)
        .Field("definition", &MissionConfigBase::definition)
        .Field("objective", &MissionConfigBase::objective)
        .Field("icon", &MissionConfigBase::icon)
        .Field("sceneName", &MissionConfigBase::sceneName)
        .Field("startPosition", &MissionConfigBase::startPosition)
        .Field("teleportPosition", &MissionConfigBase::teleportPosition)
        .Field("exitPosition", &MissionConfigBase::exitPosition)
        .Field("bossSpawnPosition", &MissionConfigBase::bossSpawnPosition)
        .Field("bossObject", &MissionConfigBase::bossObject)
        .Field("m_MarkMapConfig", &MissionConfigBase::m_MarkMapConfig)
        .Field("m_RewardList", &MissionConfigBase::m_RewardList)
        .Field("m_LevelPoints", &MissionConfigBase::m_LevelPoints);
}

void SimpleMission::Describe(Description<SimpleMission>& type) {
    type.Extends<MissionConfigBase>();
}

// A mission never won reads as 0. Because the id is the key, giving a mission a new id makes it
// look for its count under that new key.
void MissionConfigBase::Load() {
    CompleteCount = engine::Preferences::GetInt(missionId, 0);
}

// Writes the count held in memory over the stored one, so a stale count would replace a newer one.
void MissionConfigBase::Save() const {
    engine::Preferences::SetInt(missionId, CompleteCount);
}

void MissionConfigBase::IncreaseComleteCount() {
    // The store holds the count: a mission made in play is enabled, and so loaded, before its id is set.
    Load();
    // With 3 wins stored and 0 in memory, the load brings back 3 and 4 is saved; without it, 1
    // would be saved.
    ++CompleteCount;
    Save();
}

void MissionList::Describe(Description<MissionList>& type) {
    type.Extends<BaseListScriptable>();
}

// Empty entries are skipped, and of two missions with the same id the earlier in the list is
// found. Callers must be ready for null when the id is unknown.
Ref<MissionConfigBase> MissionList::GetDefinition(std::string_view id) const {
    for (const Ref<MissionConfigBase>& mission : m_Details) {
        if (mission && mission->missionId == id) return mission;
    }
    return nullptr;
}

}  // namespace game
