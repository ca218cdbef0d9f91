#include "game/quests/tutorial/start_game_manager.h"

#include "engine/physics/colliders.h"
#include "engine/reflect/description.h"
#include "game/player/player.h"
#include "game/quests/jobs/job_manager.h"

namespace game {
namespace {

constexpr float kSensorRadius = 1.5f;
constexpr float kTutorialSensorRadius = 4;

}  // namespace

ENGINE_TYPE(StartGameManager);

void StartGameManager::Describe(Description<StartGameManager>& type) {
    type.Field("startPoint", &StartGameManager::startPoint)
        .Field("startTutorialPoint", &StartGameManager::startTutorialPoint)
        .Field("BorderTutorial", &StartGameManager::BorderTutorial)
        .Field("player", &StartGameManager::player)
        .Field("CharacterSensor", &StartGameManager::CharacterSensor);
}

void StartGameManager::SetupStartGame(bool finishedTutorial) {
    if (BorderTutorial) BorderTutorial->SetActive(!finishedTutorial);
    CharacterSensor->SetRadius(finishedTutorial ? kSensorRadius : kTutorialSensorRadius);
    if (finishedTutorial) return SetPosition();
    SetTutorialPoint();
    JobManager::Instance()->ClearStateJob();
}

void StartGameManager::SetTutorialPoint() {
    player->PlaceAt(*startTutorialPoint);
}

void StartGameManager::SetPosition() {
    player->PlaceAt(*startPoint);
}

}  // namespace game
