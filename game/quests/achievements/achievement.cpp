/*
 * Keeps an achievement's progress in the profile and completes it when the counter reaches its
 * target. The record is stored under achievementName, so that name has to be unique and stay the
 * same for progress to be found again. CountOne leads to AchievComplite, which saves the finished
 * record, gives the reward and shows the pop-up.
 */
#include "game/quests/achievements/achievement.h"

#include <algorithm>

#include "engine/reflect/description.h"
#include "engine/ui/sprite.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/profile_transaction.h"
#include "game/quests/achievements/achievment_complete_view_controller.h"
#include "game/quests/model/game_event_manager.h"

namespace game {

ENGINE_TYPE(Achievement);

void Achievement::SaveLoadAchievmentStruct::Describe(Description<SaveLoadAchievmentStruct>& type) {
    type.Field("isDone", &SaveLoadAchievmentStruct::isDone)
        .Field("achiveCounter", &SaveLoadAchievmentStruct::achiveCounter)
        .Field("achiveTarget", &SaveLoadAchievmentStruct::achiveTarget);
}

void Achievement::Describe(Description<Achievement>& type) {
    type.Field("achievementName", &Achievement::achievementName)
        .Field("achievementDiscription", &Achievement::achievementDiscription)
        .Field("achievementPicture", &Achievement::achievementPicture)
        .Field("achiveParams", &Achievement::achiveParams)
        .Field("Rewards", &Achievement::Rewards);
}

void Achievement::SaveRecord() const {
    BaseProfile::StoreValue(achiveParams, achievementName);
}

void Achievement::SaveAchiev() {
    SaveRecord();
}

// A missing key counts as success and stores the current values as the first record. False means
// that a record existed but could not be read; it is then overwritten with the state left by Init.
bool Achievement::LoadRecord(bool logFailure) {
    if (!BaseProfile::HasKey(achievementName)) {
        SaveRecord();
        return true;
    }
    try {
        achiveParams = BaseProfile::GetValue<SaveLoadAchievmentStruct>(achievementName);
        return true;
    } catch (const engine::Error&) {
        if (logFailure) Log::Info("Oops achiveParams");
        Init();
        SaveAchiev();
        return false;
    }
}

void Achievement::LoadAchiev() {
    LoadRecord(false);
}

void Achievement::CountOne() {
    ++achiveParams.achiveCounter;
    // With a target of 3, the third call completes the achievement.
    if (achiveParams.achiveCounter >= achiveParams.achiveTarget) AchievComplite();
}

void Achievement::AchievComplite() {
    achiveParams.isDone = true;
    if (const Ref<GameEventManager> events = GameEventManager::instance) {
        const engine::Tracked& self = *this;
        // Compares identity, not names, so only this object leaves the active list.
        std::erase_if(events->activeAchievements, [&](const Ref<IEvent>& entry) { return entry == self; });
    }
    // Lives until the function returns, so the save and the reward both fall within it.
    const ProfileTransaction completion;
    SaveAchiev();
    Rewards.GiveReward();
    if (const Ref<AchievmentCompleteViewController> popUp = AchievmentCompleteViewController::instance) {
        popUp->Show(achievementPicture, achievementName, Rewards);
    }
}

}  // namespace game
