#pragma once

#include <string>

#include "game/events/game_events.h"
#include "game/quests/rewards/universal_reward.h"

namespace engine {
class Sprite;
}

namespace game {

/// A long-running goal that counts its own progress from the game's events, keeps it in the profile under its name,
/// and pays its reward once.
class Achievement : public Component, public IEvent {
public:
    /// What the profile keeps of an achievement.
    struct SaveLoadAchievmentStruct {
        bool isDone = false;
        int achiveCounter = 0;
        int achiveTarget = 0;  ///< 0 shows no progress bar

        static void Describe(Description<SaveLoadAchievmentStruct>& type);
    };

    std::string achievementName = "NoNameAchievment";
    std::string achievementDiscription = "NoNameAchievment";
    Ref<engine::Sprite> achievementPicture;
    SaveLoadAchievmentStruct achiveParams;
    UniversalReward Rewards;

    /// The state of a new game.
    virtual void Init() { achiveParams = {}; }
    virtual void SaveAchiev();
    virtual void LoadAchiev();
    /// Marks it done, stops its events, saves it, pays it and shows its pop-up.
    virtual void AchievComplite();

    static void Describe(Description<Achievement>& type);

protected:
    /// Counts one and completes at the target.
    void CountOne();
    /// Reads the saved record, and starts anew from Init when it is unreadable. Tells whether it was read.
    bool LoadRecord(bool logFailure);
    void SaveRecord() const;
};

}  // namespace game
