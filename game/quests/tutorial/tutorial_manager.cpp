/*
 * Directs the tutorial: it reads the saved progress at creation, spawns the tutorial's car and
 * character, shows its texts and highlights, and lets the player skip it. Placement and the
 * hand-over to free play belong to StartGameManager, which OnCreate calls with the saved progress
 * and SkipTutorial calls to finish. That manager in turn sets finishedTutorial here and calls
 * AllowOpeningCars and TurnOnEffect during the hand-over.
 */
#include "game/quests/tutorial/tutorial_manager.h"

#include "engine/animation/animator.h"
#include "engine/reflect/description.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/open_shop.h"
#include "game/npc/body/base_npc.h"
#include "game/player/stats/player_info_manager.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/model/qwest.h"
#include "game/quests/tutorial/start_game_manager.h"
#include "game/quests/tutorial/tutorial_fade_image.h"
#include "game/quests/tutorial/tutorial_highlight.h"
#include "game/quests/tutorial/ui_highlights_manager.h"
#include "game/services/ads/ads_manager.h"

namespace game {
namespace {

using engine::Preferences;

constexpr float kSkipButtonDelay = 3;    ///< seconds of game time before the player may skip
constexpr float kAutoOffTextTime = 5;    ///< seconds
constexpr float kHighlightDelay = 0.1f;  ///< seconds, for the object to have been drawn once
constexpr int kShopMoneyFloor = 2000;    ///< at most this much money, and the shop gives as much again
const Vec3 kTutorialCarOffset{1, 0, 0};  ///< from the player, in world space

}  // namespace

ENGINE_TYPE(TutorialManager);
ENGINE_TYPE(IsNpcTutorial);

void TutorialManager::Describe(Description<TutorialManager>& type) {
    type.Field("Effect", &TutorialManager::Effect)
        .Field("openShop", &TutorialManager::openShop)
        .Field("startGameManager", &TutorialManager::startGameManager)
        .Field("carTutorialPrefab", &TutorialManager::carTutorialPrefab)
        .Field("npcTutorialPrefab", &TutorialManager::npcTutorialPrefab)
        .Field("tutorialFadeImage", &TutorialManager::tutorialFadeImage)
        .Field("txtTutorials", &TutorialManager::txtTutorials)
        .Field("gameItemWeaponToClick", &TutorialManager::gameItemWeaponToClick)
        .Field("gameItemToClick", &TutorialManager::gameItemToClick)
        .Field("RopeBtn", &TutorialManager::RopeBtn)
        .Field("Slam", &TutorialManager::Slam)
        .Field("Player", &TutorialManager::Player)
        .Field("skipTutorialBtn", &TutorialManager::skipTutorialBtn)
        .Method("skipTutorialBtnOnClick", &TutorialManager::skipTutorialBtnOnClick);
}

const Object& TutorialManager::StartPoint() const {
    return *startGameManager->startPoint;
}

void TutorialManager::OnCreate() {
    RegisterIfFirst();
    turningOff = false;
    // The progress has to be loaded before SetupStartGame, which chooses the player's place and
    // the sensor's radius by it.
    finishedTutorial = Preferences::GetInt("finishedTutorial") == 1;
    canOpenCar = Preferences::GetInt("canOpenCar") == 1;
    startGameManager->SetupStartGame(finishedTutorial);
    if (RopeBtn) RopeBtn->SetActive(finishedTutorial);
    if (!skipTutorialBtn) return;
    skipTutorialBtn->SetActive(false);
    if (!finishedTutorial) CallAfter(kSkipButtonDelay, &TutorialManager::ShowSkipButton);
}

void TutorialManager::ShowSkipButton() {
    // The tutorial may have ended during the delay, so the flag is checked again. The button
    // itself needs no check, as OnCreate schedules this call only when there is one.
    if (!finishedTutorial) skipTutorialBtn->SetActive(true);
}

void TutorialManager::AllowOpeningCars() {
    // The member serves this run, and the preference restores it in OnCreate.
    canOpenCar = true;
    Preferences::SetInt("canOpenCar", 1);
}

void TutorialManager::SetUpTextTutorial(TypeTextTutorial type, bool state) {
    const auto index = static_cast<size_t>(type);
    // The type's numeric value is the index into the list, so the order of txtTutorials must
    // follow the enum. A type beyond the end, or one with an empty entry, is ignored.
    if (index < txtTutorials.size() && txtTutorials[index]) txtTutorials[index]->SetActive(state);
}

void TutorialManager::SetUpTextTutorialAutoOff(TypeTextTutorial type) {
    SetUpTextTutorial(type, true);
    CallAfter(kAutoOffTextTime, [this, type] { SetUpTextTutorial(type, false); });
}

void TutorialManager::HideAllTexts() {
    for (const Ref<Object>& text : txtTutorials)
        if (text) text->SetActive(false);
}

void TutorialManager::TurnOnEffect() {
    if (Effect) Effect->SetActive(true);
    turningOff = false;
}

void TutorialManager::TurnOffEffect() {
    if (Effect) Effect->SetActive(false);
    turningOff = true;
}

void TutorialManager::OpenShop() {
    openShop->buttonOpenShop->Click();
    const int money = PlayerInfoManager::Money();
    // The limit itself is included: 0 becomes 2000 and 2000 becomes 4000, while 2001 stays as it
    // is.
    if (money <= kShopMoneyFloor) PlayerInfoManager::SetMoney(money + kShopMoneyFloor);
}

void TutorialManager::GetCarRromPoolManager() {
    const Object& player = *Player;
    Object& car = carTutorialPrefab->Clone(player.Position() + kTutorialCarOffset, player.Rotation());
    // Makes the new car's animator the one that FinishedTutorial enables for the cut-scene.
    startGameManager->drivableFerarri = car.FindInChildren<engine::Animator>();
}

void TutorialManager::GetHumanRromPoolManager(Vec3 position, Quat rotation) {
    Object& npc = npcTutorialPrefab->Clone(position, rotation);
    if (const Ref<BaseNPC> body = npc.Find<BaseNPC>()) {
        // The quiet type is set along with the current controller, so that both name the Simple
        // one.
        body->QuietControllerType = BaseNPC::NPCControllerType::Simple;
        body->ChangeController(BaseNPC::NPCControllerType::Simple);
    }
}

void TutorialManager::DelayHighlight(Object& meshNpc) {
    // Captures a Ref instead of the plain reference, so that the check inside can notice an object
    // that is gone when the delay ends.
    CallAfter(kHighlightDelay, [this, mesh = Ref<Object>(meshNpc)] {
        if (!mesh) return;
        mesh->FindOrAdd<Ulq::TutorialHighlight>().tutorialFade = tutorialFadeImage;
    });
}

void TutorialManager::skipTutorialBtnOnClick() {
    // The click itself skips nothing: SkipTutorial is handed over as the callback of the reward
    // video.
    AdsManager::Instance()->ShowRewardVideo({this, [this] { SkipTutorial(); }}, SkipPlacement);
}

void TutorialManager::SkipTutorial() {
    // The tutorial can end by itself before the callback arrives, and going on would then start
    // the hand-over a second time.
    if (finishedTutorial) return;
    const Ref<GameEventManager> quests = GameEventManager::Instance();
    if (const Ref<Qwest> tutorial = quests->currentQwest) {
        // The current task is finished before its quest is resolved, so it can clear up what it
        // set up; StealAVehicleTask, for one, removes its marks and closes its tutorial step
        // there.
        if (const Ref<BaseTask> task = tutorial->GetCurrentTask()) task->Finished();
        quests->QwestResolved(*tutorial, false);
    }
    // Passing true leaves out the car's cut-scene and goes straight to the fade.
    startGameManager->FinishedTutorial(true);
    if (UIHighlightsManager::InstanceExist()) UIHighlightsManager::Instance()->ResetStateAllTutorialHighlight();
    // The skip can come at any step, so all the texts are hidden instead of just the one for the
    // current step.
    HideAllTexts();
}

}  // namespace game
