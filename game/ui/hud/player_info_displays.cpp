/*
 * Ties HUD elements to single counters of PlayerInfoManager. The base subscribes in OnCreate,
 * keeps the counter in InfoValue and calls the subclass's Display, then does so again on each
 * change, while GetInfoType tells which counter to follow. The experience display also redraws on
 * a level-up, since its upper limit comes from the level manager.
 */
#include "game/ui/hud/player_info_displays.h"

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/tools/strings_utility.h"
#include "game/player/stats/level_manager.h"

namespace game {

using StringsUtility::FormatNumber;

ENGINE_TYPE(LevelUpedButton);
ENGINE_TYPE(PlayerVipLevelDisplay);

void PlayerInfoDisplayBase::OnCreate() {
    if (const Ref<PlayerInfoManager> wallet = PlayerInfoManager::instance) {
        wallet->AddOnValueChangedEvent(GetInfoType(), {this, &PlayerInfoDisplayBase::OnChangeValue});
        InfoValue = wallet->GetInfoValue(GetInfoType());
    }
    // Runs even without a manager, with InfoValue still 0, so LevelUpedButton then hides its
    // object.
    Display();
}

void PlayerInfoDisplayBase::OnChangeValue(int newValue) {
    InfoValue = newValue;
    Display();
}

ENGINE_TYPE(PlayerIntInfoDisplay);

void PlayerIntInfoDisplay::Describe(Description<PlayerIntInfoDisplay>& type) {
    type.Field("InfoType", &PlayerIntInfoDisplay::InfoType)
        .Field("TextLink", &PlayerIntInfoDisplay::TextLink)
        .Field("m_Prefix", &PlayerIntInfoDisplay::m_Prefix)
        .Field("OnMax", &PlayerIntInfoDisplay::OnMax);
}

void PlayerIntInfoDisplay::Display() {
    TextLink->Text = m_Prefix + FormatNumber(InfoValue);
    const Ref<PlayerInfoManager> wallet = PlayerInfoManager::instance;
    // Raised at every redraw that finds the counter at its maximum, the one in OnCreate included,
    // so listeners must bear repeated calls.
    if (wallet && InfoValue == wallet->GetMaxValue(InfoType)) OnMax.Raise();
}

ENGINE_TYPE(PlayerExperienceDisplay);

void PlayerExperienceDisplay::Describe(Description<PlayerExperienceDisplay>& type) {
    type.Field("SliderLink", &PlayerExperienceDisplay::SliderLink)
        .Field("TextLink", &PlayerExperienceDisplay::TextLink);
}

// The level manager may be created after the HUD, and a level-up changes the experience before the amount needed.
void PlayerExperienceDisplay::OnStart() {
    if (LevelManager::instance) LevelManager::instance->OnLevelUpAction.Add(this, &PlayerExperienceDisplay::Display);
    Display();
}

void PlayerExperienceDisplay::Display() {
    // The base's first call comes from OnCreate, perhaps too early for the level manager. OnStart
    // draws again.
    if (!LevelManager::instance) return;
    const int needed = LevelManager::instance->ExpForNextLevel;
    if (TextLink) TextLink->Text = FormatNumber(InfoValue) + "/" + FormatNumber(needed);
    if (SliderLink) {
        // The limit moves before the value, so that the value is set against the new level's
        // range. The bar's own minimum is kept.
        SliderLink->SetLimits(SliderLink->Minimum(), static_cast<float>(needed));
        SliderLink->SetValue(static_cast<float>(InfoValue));
    }
}

}  // namespace game
