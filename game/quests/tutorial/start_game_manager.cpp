/*
 * Places the player for the tutorial or for free play, and runs the timed passage from one to the
 * other. FinishedTutorial records the end, then either starts the fade directly or enables the
 * car's animator, whose clip comes back through AfterCutScene. Both ways meet in MovePosition,
 * which darkens the screen and starts DelayAction to move the player and restore the normal view;
 * AfterFadeIn closes the sequence. They share startPoint, which SetPosition may move and
 * DelayAction respawns the player at.
 */
#include "game/quests/tutorial/start_game_manager.h"

#include "engine/animation/animator.h"
#include "engine/physics/colliders.h"
#include "engine/reflect/description.h"
#include "engine/scene/routine.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "game/player/death/player_die_manager.h"
#include "game/player/player.h"
#include "game/player/skills/skill_controller.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/quests/hud/task_bar.h"
#include "game/quests/jobs/job_manager.h"
#include "game/quests/tutorial/tutorial_manager.h"
#include "game/services/analytics/app_event_tracker.h"

namespace game {
namespace {

using engine::Preferences;

constexpr float kSensorRadius = 1.5f;
constexpr float kTutorialSensorRadius = 4;

// The hand-over, in seconds of game time.
constexpr float kBeforeFade = 1;
constexpr float kFadeToBlack = 2;
constexpr float kInTheDark = 1;
constexpr float kFadeFromBlack = 2.5f;
constexpr float kStartTextFade = 2;

// The saved respawn pose, by component.
constexpr const char* kRespawnX = "RespawnPositionX";
constexpr const char* kRespawnY = "RespawnPositionY";
constexpr const char* kRespawnZ = "RespawnPositionZ";
constexpr const char* kRespawnQX = "RespawnQuaternionX";
constexpr const char* kRespawnQY = "RespawnQuaternionY";
constexpr const char* kRespawnQZ = "RespawnQuaternionZ";
constexpr const char* kRespawnQW = "RespawnQuaternionW";

bool DailyRewardClaimed() {
    return Preferences::GetInt("claimed") == 1 || Preferences::GetInt("claimedX2") == 1;
}

}  // namespace

ENGINE_TYPE(StartGameManager);

void StartGameManager::Describe(Description<StartGameManager>& type) {
    type.Field("startPoint", &StartGameManager::startPoint)
        .Field("startTutorialPoint", &StartGameManager::startTutorialPoint)
        .Field("blackPanel", &StartGameManager::blackPanel)
        .Field("player", &StartGameManager::player)
        .Field("BorderTutorial", &StartGameManager::BorderTutorial)
        .Field("GetOutCar", &StartGameManager::GetOutCar)
        .Field("txtStartGame", &StartGameManager::txtStartGame)
        .Field("Rate", &StartGameManager::Rate)
        .Field("cameraTutorial", &StartGameManager::cameraTutorial)
        .Field("MainCamera", &StartGameManager::MainCamera)
        .Field("drivableFerarri", &StartGameManager::drivableFerarri)
        .Field("UIGame", &StartGameManager::UIGame)
        .Field("CharacterSensor", &StartGameManager::CharacterSensor)
        .Field("OpenDailyBtn", &StartGameManager::OpenDailyBtn)
        .Method("AfterCutScene", &StartGameManager::AfterCutScene);
}

void StartGameManager::OnStart() {
    if (const Ref<TutorialManager> tutorial = TutorialManager::instance)
        tutorial->showedTutorialShopPanel = Preferences::GetInt("showedTutorialShopPanel") == 1;
}

void StartGameManager::SetupStartGame(bool finishedTutorial) {
    if (BorderTutorial) BorderTutorial->SetActive(!finishedTutorial);
    // The sensor's radius is 4 in the tutorial and 1.5 afterwards; FinishedTutorial makes the same
    // change when the tutorial ends during play.
    CharacterSensor->SetRadius(finishedTutorial ? kSensorRadius : kTutorialSensorRadius);
    if (!finishedTutorial) {
        SetTutorialPoint();
        JobManager::Instance()->ClearStateJob();
        return;
    }
    SetPosition();
    // With no Session stored the value falls back to 2, so the prompt can also appear then, as
    // long as Rate_Game is 0.
    if (Rate && Preferences::GetInt("Session", 2) == 2 && Preferences::GetInt("Rate_Game") == 0) Rate->SetActive(true);
    OpenDailyRewardUnlessClaimed();
}

void StartGameManager::SetTutorialPoint() {
    player->PlaceAt(*startTutorialPoint);
}

void StartGameManager::SetPosition() {
    const Vec3 p = startPoint->Position();
    const Quat q = startPoint->Rotation();
    // Each component falls back by itself to the start point's current value, so with nothing
    // saved the point stays where the scene has it.
    const Vec3 position{Preferences::GetFloat(kRespawnX, p.x), Preferences::GetFloat(kRespawnY, p.y),
                        Preferences::GetFloat(kRespawnZ, p.z)};
    const Quat rotation{Preferences::GetFloat(kRespawnQX, q.x), Preferences::GetFloat(kRespawnQY, q.y),
                        Preferences::GetFloat(kRespawnQZ, q.z), Preferences::GetFloat(kRespawnQW, q.w)};
    // The start point moves along with the player because DelayAction respawns from it later.
    // Stored components need not form a unit quaternion, above all when some were saved and others
    // fell back, so they are normalised: (0, 0, 0, 2) becomes (0, 0, 0, 1).
    startPoint->SetPose(position, rotation.Normalized());
    player->PlaceAt(*startPoint);
}

// Only the stored values change here; startPoint keeps its pose until SetPosition next runs.
void StartGameManager::SaveRespawn(Vec3 position, Quat rotation) {
    Preferences::SetFloat(kRespawnX, position.x);
    Preferences::SetFloat(kRespawnY, position.y);
    Preferences::SetFloat(kRespawnZ, position.z);
    Preferences::SetFloat(kRespawnQX, rotation.x);
    Preferences::SetFloat(kRespawnQY, rotation.y);
    Preferences::SetFloat(kRespawnQZ, rotation.z);
    Preferences::SetFloat(kRespawnQW, rotation.w);
}

void StartGameManager::SetPlayerHealth(bool isTutorial) {
    const float health = isTutorial ? TutorialHealth : NormalHealth;
    player->Health.Setup(health, health);
    // Remembers whether the health is raised, so that FinishedTutorial resets it only then and
    // otherwise leaves the player's health as it is.
    raisedHealth_ = isTutorial;
}

void StartGameManager::FinishedTutorial(bool isSkip) {
    TutorialManager& tutorial = *TutorialManager::Instance();
    if (BorderTutorial) BorderTutorial->SetActive(false);
    if (tutorial.skipTutorialBtn) tutorial.skipTutorialBtn->SetActive(false);
    // The radius of free play at once: a smaller one would offer a car only from beside its door until a restart.
    CharacterSensor->SetRadius(kSensorRadius);
    // A skip in the middle of the fight would otherwise leave the player all but unkillable.
    if (raisedHealth_) SetPlayerHealth(false);

    // The flag answers checks in this run, such as the one in ShowSkipButton, while the preference
    // is what TutorialManager::OnCreate reads when it is next created. The two have to change
    // together.
    tutorial.finishedTutorial = true;
    Preferences::SetInt("finishedTutorial", 1);
    AppEventTracker::PushEvenTutorial(Feature_TUTORIAL::ACTION_NAME::_finish, Feature_TUTORIAL::RESULT::_win);

    // Without an animator no clip would ever call AfterCutScene, so the fade has to start here,
    // just as it does for a skip.
    if (isSkip || !drivableFerarri) {
        StartRoutine(MovePosition());
        tutorial.AllowOpeningCars();
        return;
    }
    // The car's clip ends by calling AfterCutScene.
    drivableFerarri->SetEnabled(true);
    // The view switches to the cut-scene here; DelayAction switches the cameras and the interface
    // back.
    if (MainCamera) MainCamera->SetActive(false);
    if (cameraTutorial) cameraTutorial->SetActive(true);
    if (UIGame) UIGame->SetActive(false);
}

void StartGameManager::AfterCutScene() {
    StartRoutine(MovePosition());
}

Routine StartGameManager::MovePosition() {
    // With a black panel DelayAction starts after 1 + 2 = 3 seconds; without one there is nothing
    // to fade, and it starts after 1 second.
    co_await engine::Seconds(kBeforeFade);
    if (blackPanel) {
        blackPanel->Host().SetActive(true);
        blackPanel->Color = engine::Color{1, 1, 1, 1};
        // The fade is reset before FadeTo, so the darkening starts from clear whatever value the
        // panel was left with.
        blackPanel->Fade = 0;
        blackPanel->FadeTo(1, kFadeToBlack);
        co_await engine::Seconds(kFadeToBlack);
    }
    StartRoutine(DelayAction());
}

Routine StartGameManager::DelayAction() {
    if (TaskBar::instance) TaskBar::instance->SetData(TaskBar::TypeBar::DailyReward, {});
    if (drivableFerarri) drivableFerarri->SetEnabled(false);
    TutorialManager::Instance()->TurnOnEffect();
    if (player->skillController) player->skillController->playerState = SkillController::PlayerState::Idle;
    PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    // The player leaves the vehicle before being moved, so that the respawn at the start point
    // happens on foot.
    if (interactions.inVehicle) interactions.GetOutFromVehicle(false);
    PlayerDieManager::Instance()->RestartTransformPlayer(*startPoint);

    // The jump to the start point is followed by a second of darkness, and only then do the normal
    // camera and interface return, just before the panel begins to clear.
    co_await engine::Seconds(kInTheDark);
    if (cameraTutorial) cameraTutorial->SetActive(false);
    if (UIGame) UIGame->SetActive(true);
    if (MainCamera) MainCamera->SetActive(true);
    if (txtStartGame) txtStartGame->FadeTo(0, kStartTextFade);
    if (blackPanel) {
        blackPanel->FadeTo(0, kFadeFromBlack);
        // AfterFadeIn switches the panel off, so it has to wait for the fade to end or the picture
        // would snap clear. With a panel, the hand-over takes 1 + 2 + 1 + 2.5 = 6.5 seconds in all
        // from the start of MovePosition.
        co_await engine::Seconds(kFadeFromBlack);
    }
    AfterFadeIn();
}

void StartGameManager::AfterFadeIn() {
    if (blackPanel) blackPanel->Host().SetActive(false);
    if (TutorialManager::Instance()->showedTutorialShopPanel) return;
    OpenDailyRewardUnlessClaimed();
    // Hides the animator's whole object, where DelayAction only stopped the animation.
    if (drivableFerarri) drivableFerarri->Host().SetActive(false);
}

void StartGameManager::OpenDailyRewardUnlessClaimed() {
    // Clicks the button instead of opening anything itself, so the reward opens by the same route
    // as a press by the player.
    if (OpenDailyBtn && !DailyRewardClaimed()) OpenDailyBtn->Click();
}

}  // namespace game
