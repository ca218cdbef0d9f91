// How the event manager keeps the achievements below it: it sets them up as the game starts, and saves them whenever
// the player might leave.

#include "game/events/game_screen.h"
#include "game/quests/achievements/achievement.h"
#include "game/quests/model/game_event_manager.h"
#include "game/world/respawn/collection_pick_ups_manager.h"

namespace game {

// The game's UI may come later in the scene than this manager, so the saves are tied to it once all have been made.
void GameEventManager::OnStart() {
    const Ref<GameScreen> ui = GameScreen::instance;
    if (SceneInstance<GameEventManager>::instance != this || !ui) return;
    ui->MenuLeaving().Add({this, &GameEventManager::SaveAchievements});
    ui->PausePanelOpening().Add({this, &GameEventManager::SaveAchievements});
}

void GameEventManager::SetUpAchievements() {
    allAchievements.clear();
    activeAchievements.clear();
    for (const Ref<Achievement>& achievement : Host().FindAllInChildren<Achievement>()) {
        achievement->Init();
        allAchievements.push_back(achievement);
    }
    if (AchievmentsReset) SaveAchievements();
    LoadAchievements();
    for (const Ref<Achievement>& achievement : allAchievements) {
        if (!achievement->achiveParams.isDone) activeAchievements.push_back(achievement);
    }
}

void GameEventManager::SaveAchievements() {
    for (const Ref<Achievement>& achievement : std::vector(allAchievements)) {
        if (achievement) achievement->SaveAchiev();
    }
    if (const Ref<CollectionPickUpsManager> collections = CollectionPickUpsManager::Instance()) {
        collections->SaveCollections();
    }
}

void GameEventManager::LoadAchievements() {
    for (const Ref<Achievement>& achievement : std::vector(allAchievements)) {
        if (achievement) achievement->LoadAchiev();
    }
}

void GameEventManager::OnAppPause(bool paused) {
    if (paused) SaveAchievements();
}

}  // namespace game
