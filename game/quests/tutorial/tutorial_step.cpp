#include "game/quests/tutorial/tutorial_step.h"

#include <array>

#include "engine/storage/preferences.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/loadout/stuff_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/quests/tutorial/start_game_manager.h"

namespace game {
namespace {

using engine::Preferences;
using T = TypeTextTutorial;

/// The gift weapon goes where the player's hand finds it at the next step.
constexpr int kGiftWeaponSlot = 3;

void ForgetSpecialStart(TutorialManager&) {
    Preferences::SetInt("SpecialStartDialog", 0);
}

void GiveGifts(TutorialManager& tutorial) {
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!tutorial.gameItemWeaponToClick.empty() && tutorial.gameItemWeaponToClick.front()) {
        GameItemWeapon& weapon = *tutorial.gameItemWeaponToClick.front();
        shop->Give(weapon, true);
        StuffManager::Instance()->EquipWeapon(weapon, kGiftWeaponSlot, true);
    }
    if (!tutorial.gameItemToClick.empty() && tutorial.gameItemToClick.front())
        shop->Give(*tutorial.gameItemToClick.front(), false);
    shop->UpdateDialogPanel();
}

void RaiseHealth(TutorialManager& tutorial) {
    tutorial.startGameManager->SetPlayerHealth(true);
}

void NormalHealth(TutorialManager& tutorial, bool) {
    tutorial.startGameManager->SetPlayerHealth(false);
}

void AllowCars(TutorialManager& tutorial) {
    tutorial.canOpenCar = true;
    Preferences::SetInt("canOpenCar", 1);
}

void EndWhenArrived(TutorialManager& tutorial, bool reached) {
    if (reached) tutorial.startGameManager->FinishedTutorial(false);
}

void SuggestSkill(TutorialManager& tutorial) {
    tutorial.SetUpTextTutorialAutoOff(T::SuggestUseSkill);
}

// clang-format off
constexpr std::array kSteps{
    TutorialStep{"ClickJoyStick_0",           T::Move,            T::Move,            ForgetSpecialStart},
    TutorialStep{"ClickSelectTypeAttack_1",   T::ClickTypeAttack, T::ClickTypeAttack, GiveGifts},
    TutorialStep{"ClickSelectGun_2",          T::ClickUseWeapon,  T::ClickUseWeapon},
    TutorialStep{"ClickAim_3",                T::Aim,             T::Aim,             RaiseHealth},
    TutorialStep{"AttackGangster_4",          T::Kill,            T::Kill,            nullptr,    NormalHealth},
    TutorialStep{"GetACar_5",                 T::ApproachCar,     T::ApproachCar,     AllowCars},
    // The driving text stays on into the drive.
    TutorialStep{"ClickIncreaseSpeed_6",      T::Drive,           T::None},
    TutorialStep{"DriveToFinishedTutorial_7", T::None,            T::Drive,           nullptr,    EndWhenArrived},
    TutorialStep{"Shoot gangster",            T::None,            T::None,            SuggestSkill},
};
// clang-format on

}  // namespace

const TutorialStep* TutorialStep::Named(std::string_view taskText) {
    for (const TutorialStep& step : kSteps)
        if (step.name == taskText) return &step;
    return nullptr;
}

void TutorialStep::Start(std::string_view taskText) {
    const TutorialStep* step = Named(taskText);
    const Ref<TutorialManager> tutorial = TutorialManager::instance;
    if (!step || !tutorial) return;
    if (step->start) step->start(*tutorial);
    if (step->shownText != T::None) tutorial->SetUpTextTutorial(step->shownText, true);
}

void TutorialStep::Finish(std::string_view taskText, bool reached) {
    const TutorialStep* step = Named(taskText);
    const Ref<TutorialManager> tutorial = TutorialManager::instance;
    if (!step || !tutorial) return;
    if (step->hiddenText != T::None) tutorial->SetUpTextTutorial(step->hiddenText, false);
    if (step->finish) step->finish(*tutorial, reached);
}

}  // namespace game
