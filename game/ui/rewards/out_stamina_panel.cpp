/*
 * Asks whether to refill stamina or health and connects the one button to the matching answer.
 * SetData chooses both the wording and the listener, so it is what tells the two uses of the panel
 * apart. Switching the panel on and off pauses and resumes play, and the stamina refill itself
 * waits for the rewarded video.
 */
#include "game/ui/rewards/out_stamina_panel.h"

#include "engine/base/text.h"
#include "engine/reflect/description.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/shell/constants.h"
#include "game/localization/localization_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/ui_game.h"

namespace game {

ENGINE_TYPE(Pn_OutStamina);

void Pn_OutStamina::Describe(Description<Pn_OutStamina>& type) {
    type.Field("contentTxt", &Pn_OutStamina::contentTxt)
        .Field("GetItBtn", &Pn_OutStamina::GetItBtn)
        .Method("SetData", &Pn_OutStamina::SetData)
        .Method("StaminaFull", &Pn_OutStamina::StaminaFull)
        .Method("HPFull", &Pn_OutStamina::HPFull);
}

void Pn_OutStamina::OnEnable() {
    if (const Ref<UIGame> game = UIGame::Instance()) game->Pause();
}

void Pn_OutStamina::OnDisable() {
    if (const Ref<UIGame> game = UIGame::Instance()) game->Resume();
}

// The listener set before is replaced, so that however often the panel opens a click asks for one video.
void Pn_OutStamina::SetData(bool isStamina) {
    if (contentTxt) {
        const std::string_view text = isStamina ? "You do not have enough Stamina,\r\n Do it full now ?"
                                                : "You do not have enough HP,\r\n Do it full now ?";
        // The translations know a line break as LF alone.
        LocalizationManager::ShowTranslated(*contentTxt, engine::Replace(text, "\r\n", "\n"));
    }
    if (!GetItBtn) return;
    // Both are removed because the last call may have been for the other kind. A health listener
    // left in place would run beside the stamina one.
    GetItBtn->Clicked.Remove(this, &Pn_OutStamina::StaminaFull);
    GetItBtn->Clicked.Remove(this, &Pn_OutStamina::HPFull);
    GetItBtn->Clicked.Add(this, isStamina ? &Pn_OutStamina::StaminaFull : &Pn_OutStamina::HPFull);
}

void Pn_OutStamina::StaminaFull() {
    // The refill is in the callback, so a click alone fills nothing.
    AdsManager::Instance()->ShowRewardVideo({this, [] { UIGame::Instance()->Get_stamina(); }},
                                            Constants::RW_FULL_STAMINA);
}

}  // namespace game
