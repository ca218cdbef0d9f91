#pragma once

#include <string>
#include <vector>

#include "game/bosses/mission_point.h"
#include "game/core/bases/base_list_scriptable.h"
#include "game/player/stats/player_info_manager.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace game {

class BossManager;
class MarkMiniMapConfig;

/// One thing that winning a mission pays.
class MissionReward : public Asset {
public:
    Ref<engine::Sprite> icon;
    Color iconColor = Color::White();
    std::string title;

    /// Pays the reward. The mission pays all of its rewards in one transaction, with the win's count.
    virtual void Award() = 0;
    /// Tells the player of it, a moment after the reward before.
    virtual void Announce() const {}

    static void Describe(Description<MissionReward>& type);
};

/// An amount of one of the player's figures, told in the HUD's feed when it is money or gems.
class SimpleReward : public MissionReward {
public:
    int amount = 0;
    PlayerInfoType rewardType = PlayerInfoType::Money;
    bool useVipMultiply = false;

    void Award() override;
    void Announce() const override;

    static void Describe(Description<SimpleReward>& type);
};

/// A boss fight as designers describe it: its texts, its level, where everything stands, and what it pays.
class MissionConfigBase : public Asset {
public:
    std::string missionId;  ///< unique; also the preference key of the count of wins
    std::string title;
    std::string definition, objective;  ///< translation keys
    Ref<engine::Sprite> icon;
    std::string sceneName;
    MissionPoint startPosition;     ///< of the start point in the city
    MissionPoint teleportPosition;  ///< of the platform, and of the player at the start
    MissionPoint exitPosition;      ///< of the player in the city after a win
    MissionPoint bossSpawnPosition;
    Ref<BossManager> bossObject;  ///< the boss's template
    Ref<MarkMiniMapConfig> m_MarkMapConfig;
    std::vector<Ref<MissionReward>> m_RewardList;
    std::vector<MissionPoint> m_LevelPoints;  ///< the boss's way points

    int CompleteCount = 0;

    const std::string& Title() const { return title; }
    const std::string& Definition() const { return definition; }
    const std::string& Objective() const { return objective; }
    Ref<engine::Sprite> Icon() const { return icon; }
    const std::string& SceneName() const { return sceneName; }
    const MissionPoint& StartPosition() const { return startPosition; }
    const MissionPoint& TeleportPosition() const { return teleportPosition; }
    const MissionPoint& ExitPosition() const { return exitPosition; }
    const MissionPoint& BossSpawnPosition() const { return bossSpawnPosition; }
    Ref<BossManager> BossObject() const { return bossObject; }
    Ref<MarkMiniMapConfig> MarkMapConfig() const { return m_MarkMapConfig; }

    /// Reads the count of wins.
    void Load();
    void Save() const;
    /// Counts one more win, and stores it.
    void IncreaseComleteCount();

    static void Describe(Description<MissionConfigBase>& type);

protected:
    void OnEnable() override { Load(); }
};

/// The one kind of mission, which is all its base describes.
class SimpleMission : public MissionConfigBase {
public:
    static void Describe(Description<SimpleMission>& type);
};

/// The missions of the game.
class MissionList : public BaseListScriptable<Ref<MissionConfigBase>> {
public:
    /// The first whose id is that, or nothing.
    Ref<MissionConfigBase> GetDefinition(std::string_view id) const;

    static void Describe(Description<MissionList>& type);
};

}  // namespace game
