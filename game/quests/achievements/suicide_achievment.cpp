/*
 * Tracks a shrinking list of ways to die, taking off the one that just happened and completing
 * when none is left. Init sets the target to the length of the list. The remaining ways are stored
 * under their own key next to the common record.
 */
#include "game/quests/achievements/suicide_achievment.h"

#include <algorithm>

#include "engine/reflect/description.h"
#include "game/core/profile/base_profile.h"

namespace game {
namespace {

std::string ListKey(const Achievement& achievement) {
    return achievement.achievementName + "deathYouNeed";
}

}  // namespace

ENGINE_TYPE(SuicideAchievment);

void SuicideAchievment::Describe(Description<SuicideAchievment>& type) {
    type.Extends<Achievement>()
        .Field("DeathList", &SuicideAchievment::DeathList)
        .Field("deathYouNeed", &SuicideAchievment::deathYouNeed);
}

void SuicideAchievment::Init() {
    achiveParams = {false, 0, engine::Count(deathYouNeed)};
    // Keeps the full list, since deathYouNeed loses an entry with each new kind of death.
    DeathList = deathYouNeed;
}

void SuicideAchievment::SaveAchiev() {
    Achievement::SaveAchiev();
    BaseProfile::StoreValue(deathYouNeed, ListKey(*this));
}

void SuicideAchievment::LoadAchiev() {
    LoadRecord(true);
    try {
        // The assignment happens after the read has succeeded, so an error leaves deathYouNeed as
        // it was.
        deathYouNeed = BaseProfile::GetValue<std::vector<DethType>>(ListKey(*this));
    } catch (const engine::Error&) {
        Log::Info("Oops, No dethYouNeed");
    }
}

void SuicideAchievment::PlayerDeadEvent(DethType type) {
    Log::Info("deth = {}", engine::EnumName(type));
    const auto found = std::ranges::find(deathYouNeed, type);
    // A kind of death that is not listed, or was already used up, changes nothing. With two kinds
    // listed, the first match gives 1 of 2 and the second empties the list.
    if (found == deathYouNeed.end()) return;
    deathYouNeed.erase(found);
    ++achiveParams.achiveCounter;
    if (deathYouNeed.empty()) AchievComplite();
}

}  // namespace game
