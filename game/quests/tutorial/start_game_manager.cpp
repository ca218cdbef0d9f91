#include "game/quests/tutorial/start_game_manager.h"

#include "engine/physics/colliders.h"
#include "engine/reflect/description.h"
#include "engine/storage/preferences.h"
#include "game/player/player.h"
#include "game/quests/jobs/job_manager.h"

namespace game {
namespace {

using engine::Preferences;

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
    const Vec3 p = startPoint->Position();
    const Quat q = startPoint->Rotation();
    const Vec3 position{Preferences::GetFloat("RespawnPositionX", p.x), Preferences::GetFloat("RespawnPositionY", p.y),
                        Preferences::GetFloat("RespawnPositionZ", p.z)};
    const Quat rotation{
        Preferences::GetFloat("RespawnQuaternionX", q.x), Preferences::GetFloat("RespawnQuaternionY", q.y),
        Preferences::GetFloat("RespawnQuaternionZ", q.z), Preferences::GetFloat("RespawnQuaternionW", q.w)};
    startPoint->SetPose(position, rotation.Normalized());
    player->PlaceAt(*startPoint);
}

}  // namespace game
