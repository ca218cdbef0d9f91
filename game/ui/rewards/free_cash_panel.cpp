/*
 * Pays the user gems for a place on a ladder of steps and moves that place on with each press. The
 * place lives in the user's record when there is one. Complete pays, advances and saves, and
 * LoadBtn then redraws the buttons from the new step.
 */
#include "game/ui/rewards/free_cash_panel.h"

#include "engine/reflect/description.h"
#include "game/core/profile/profile_transaction.h"
#include "game/core/session/data_manager.h"
#include "game/player/stats/player_info_manager.h"

namespace game {

ENGINE_TYPE(Pn_FreeCash);

void Pn_FreeCash::Describe(Description<Pn_FreeCash>& type) {
    type.Field("btn_cash", &Pn_FreeCash::btn_cash)
        .Method("LoadBtn", &Pn_FreeCash::LoadBtn)
        .Method("Btn_Cash", &Pn_FreeCash::Btn_Cash);
}

// A scene loaded on its own, as in development, has no user record; its ladder then starts at the first step.
int& Pn_FreeCash::Step() {
    if (const Ref<Data_Manager> record = Data_Manager::instance) return record->data.count_freecash;
    return stepWithoutRecord;
}

void Pn_FreeCash::LoadBtn() {
    for (const Ref<Object>& button : btn_cash) {
        if (button) button->SetActive(false);
    }
    const int step = Step();
    // The buttons are all hidden by now, so a step outside the ladder, or past the buttons that
    // the scene supplies, leaves none showing.
    if (step < 0 || step >= std::min(kSteps, engine::Count(btn_cash))) return;
    if (const Ref<Object>& button = engine::At(btn_cash, step)) button->SetActive(true);
}

void Pn_FreeCash::Complete() {
    const ProfileTransaction payment;
    // A reference, so that advancing the step writes into the record itself before SaveData runs.
    int& step = Step();
    // Step 0 pays 25 and leads to 1; step 4 pays 50 and leads back to 0. A stored -1 or 7 pays
    // nothing and ends at 0 too.
    if (step >= 0 && step < kSteps) PlayerInfoManager::Add(PlayerInfoType::Gems, kGems[static_cast<size_t>(step)]);
    step = step >= kSteps - 1 ? 0 : step + 1;
    if (const Ref<Data_Manager> record = Data_Manager::instance) record->SaveData();
    LoadBtn();
}

}  // namespace game
