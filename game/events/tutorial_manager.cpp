/*
 * Starts the game according to whether the tutorial is finished.
 */
#include "game/events/tutorial_manager.h"

#include "engine/reflect/description.h"
#include "game/quests/tutorial/start_game_manager.h"

namespace game {

ENGINE_TYPE(TutorialManager);
ENGINE_TYPE(IsNpcTutorial);

void TutorialManager::Describe(Description<TutorialManager>& type) {
    type.Field("startGameManager", &TutorialManager::startGameManager)
        .Field("RopeBtn", &TutorialManager::RopeBtn)
        .Field("finishedTutorial", &TutorialManager::finishedTutorial)
        .Field("canOpenCar", &TutorialManager::canOpenCar);
}

void TutorialManager::OnCreate() {
    // Registered before the setup, so that code run by SetupStartGame can already find this
    // instance. The start manager must be assigned, while the rope button may be left empty.
    RegisterIfFirst();
    startGameManager->SetupStartGame(finishedTutorial);
    if (RopeBtn) RopeBtn->SetActive(finishedTutorial);
}

}  // namespace game
