/*
 * Hands out the list of achievements that a view shows, taking it from the running game when there
 * is one and from the holder's own children otherwise. OnCreate makes the first holder the shared
 * instance, gathers the achievements below it and loads their saved state. GetAllAchievements then
 * picks the source on each call and reloads the holder's own copies before returning them.
 */
#include "game/quests/achievements/achievements_info_getter.h"

#include "engine/reflect/description.h"
#include "engine/scene/scene.h"
#include "game/quests/achievements/achievement.h"
#include "game/quests/model/game_event_manager.h"

namespace game {
namespace {

// Null until a holder's OnCreate claims it, and null again once that holder is destroyed.
engine::RunState<Ref<AchievementsInfoGetter>> instance;

}  // namespace

ENGINE_TYPE(AchievementsInfoGetter);

void AchievementsInfoGetter::Describe(Description<AchievementsInfoGetter>& type) {
    type.Field("allAchievements", &AchievementsInfoGetter::allAchievements);
}

Ref<AchievementsInfoGetter> AchievementsInfoGetter::Instance() {
    if (!*instance) throw engine::Error("AchievementsInfoGetter is not initialized");
    return *instance;
}

void AchievementsInfoGetter::OnCreate() {
    // A second holder, such as one from a scene that is loaded again, removes itself and leaves
    // the first in place.
    if (*instance) {
        Host().Destroy();
        return;
    }
    *instance = this;
    Host().KeepAcrossScenes();
    std::erase_if(allAchievements, [](const Ref<Achievement>& entry) { return static_cast<bool>(entry); });
    for (const Ref<Achievement>& achievement : Host().FindAllInChildren<Achievement>()) {
        allAchievements.push_back(achievement);
    }
    LoadAchievements();
}

void AchievementsInfoGetter::OnDestroy() {
    // A duplicate that destroyed itself also comes through here, and the comparison keeps it from
    // clearing the pointer to the holder still in use.
    if (*instance == this) *instance = nullptr;
}

std::vector<Ref<Achievement>> AchievementsInfoGetter::GetAllAchievements() {
    // The game's own list is returned without a load, so progress made since the last save is not
    // replaced by the saved record.
    if (const Ref<GameEventManager> events = GameEventManager::instance) return events->allAchievements;
    LoadAchievements();
    return allAchievements;
}

void AchievementsInfoGetter::LoadAchievements() {
    // The loop walks a copy of the list, so a change to allAchievements during LoadAchiev cannot
    // invalidate it. Null entries are passed over.
    for (const Ref<Achievement>& achievement : std::vector(allAchievements)) {
        if (achievement) achievement->LoadAchiev();
    }
}

}  // namespace game
