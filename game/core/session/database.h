#pragma once

#include <vector>

#include "game/core/bases/scene_instance.h"

namespace game {

/// Play time and a few counters, kept from run to run.
struct GameData {
    int level = 0;
    int diamond = 0;
    int curHop = 0;
    bool sound = true;
    bool haptic = true;
    std::vector<bool> hopSkins = FirstSkinOnly();
    int timePlay = 0;  ///< seconds
    int loopLevel = 0;
    int countFullAds = 0;
    int countRewardAds = 0;

    int GetLevelShow() const;

    static void Describe(Description<GameData>& type);

private:
    static std::vector<bool> FirstSkinOnly();
};

/// Keeps the GameData record and the date of the first start.
class Database : public Component, public SceneInstance<Database> {
public:
    GameData database;
    bool isFirstSession = false;
    int dayActive = 0;  ///< whole days since the first start

    void ReadData();
    void SaveData();
    void SetStartDate();
    /// Adds to the diamonds, without saving.
    void SetDiamond(int amount);
    void UnlockSkinHop(int skin);

    static void Describe(Description<Database>& type);

private:
    void OnCreate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { SaveData(); }

    float lastTimePlay = 0;  ///< game time up to which play is counted
};

}  // namespace game
