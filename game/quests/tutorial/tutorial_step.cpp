/*
 * Ties quest tasks to the tutorial: a task's text is looked up in a constant table, whose row
 * names the text to show, the text to hide and a function for either end. Start runs the row's
 * function and then shows its text; Finish hides the text and then runs its function. The
 * functions keep no state here and act through the manager, the shop or the preferences.
 */
#include "game/quests/tutorial/tutorial_step.h"

#include <array>

#include "engine/storage/preferences.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/loadout/stuff_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/quests/tutorial/start_game_manager.h"
#include "game/quests/tutorial/tutorial_names.h"

namespace game {
namespace {

using engine::Preferences;
using T = TypeTextTutorial;
namespace names = tutorial_names;

void ForgetSpecialStart(TutorialManager&) {
    Preferences::SetInt("SpecialStartDialog", 0);
}

// Only the first entry of each list is given; an empty list or a null first entry skips that gift
// alone.
void GiveGifts(TutorialManager& tutorial) {
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!tutorial.gameItemWeaponToClick.empty() && tutorial.gameItemWeaponToClick.front()) {
        GameItemWeapon& weapon = *tutorial.gameItemWeaponToClick.front();
        shop->Give(weapon, true);
        // The slot must match the one that the next step, ClickSelectGun_2, has the player use.
        StuffManager::Instance()->EquipWeapon(weapon, TutorialManager::GiftWeaponSlot, true);
    }
    if (!tutorial.gameItemToClick.empty() && tutorial.gameItemToClick.front())
        shop->Give(*tutorial.gameItemToClick.front(), false);
    // The refresh comes after both gifts, so that it covers the two of them.
    shop->UpdateDialogPanel();
}

void RaiseHealth(TutorialManager& tutorial) {
    tutorial.startGameManager->SetPlayerHealth(true);
}

// Health raised at the start of ClickAim_3 lasts into AttackGangster_4 and is taken back here. The
// outcome is ignored, so a lost or skipped fight does not leave it raised.
void NormalHealth(TutorialManager& tutorial, bool) {
    tutorial.startGameManager->SetPlayerHealth(false);
}

void AllowCars(TutorialManager& tutorial) {
    tutorial.AllowOpeningCars();
}

// A drive that ends without arriving hides its text but does not finish the tutorial.
void EndWhenArrived(TutorialManager& tutorial, bool reached) {
    if (reached) tutorial.startGameManager->FinishedTutorial(false);
}

void SuggestSkill(TutorialManager& tutorial) {
    tutorial.SetUpTextTutorialAutoOff(T::SuggestUseSkill);
}

// clang-format off
constexpr std::array kSteps{
    TutorialStep{names::kClickJoyStick,           T::Move,            T::Move,            ForgetSpecialStart},
    TutorialStep{names::kClickSelectTypeAttack,   T::ClickTypeAttack, T::ClickTypeAttack, GiveGifts},
    TutorialStep{names::kClickSelectGun,          T::ClickUseWeapon,  T::ClickUseWeapon},
    TutorialStep{names::kClickAim,                T::Aim,             T::Aim,             RaiseHealth},
    TutorialStep{names::kAttackGangster,          T::Kill,            T::Kill,            nullptr,     NormalHealth},
    TutorialStep{names::kGetACar,                 T::ApproachCar,     T::ApproachCar,     AllowCars},
    // The driving text stays on into the drive.
    TutorialStep{names::kClickIncreaseSpeed,      T::Drive,           T::None},
    TutorialStep{names::kDriveToFinishedTutorial, T::None,            T::Drive,           nullptr,     EndWhenArrived},
    TutorialStep{names::kShootGangster,           T::None,            T::None,            SuggestSkill},
};
// clang-format on

}  // namespace

// The match is exact, case included, so a renamed task loses its step. The pointer leads into the
// static table and stays valid.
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
    // None is 999, not a place in the list of texts, so it must not be passed on.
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
