/*
 * Shows one offer at a time and runs the action of the button pressed. DisplayOffer stores the
 * offer, dresses the panel from it and pauses play. YesClick and NoClick run a stored action and
 * then close through HidePanel, which ends the pause and drops the offer. The flag timeWasFrozen
 * tells HidePanel whether the pause is this panel's own to end.
 */
#include "game/ui/menus/universal_yes_no_panel.h"

#include "engine/base/utf8.h"
#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/globals/gameplay_utils.h"
#include "game/ui/localization/localization_manager.h"

namespace game {

ENGINE_TYPE(UniversalYesNoPanel);

void UniversalYesNoPanel::Describe(Description<UniversalYesNoPanel>& type) {
    type.Field("m_MasterColor", &UniversalYesNoPanel::m_MasterColor)
        .Field("m_SlaveColor", &UniversalYesNoPanel::m_SlaveColor)
        .Field("m_MasterBackground", &UniversalYesNoPanel::m_MasterBackground)
        .Field("m_SlaveBackground", &UniversalYesNoPanel::m_SlaveBackground)
        .Field("Content", &UniversalYesNoPanel::Content)
        .Field("HeaderContent", &UniversalYesNoPanel::HeaderContent)
        .Field("HeaderText", &UniversalYesNoPanel::HeaderText)
        .Field("MessageText", &UniversalYesNoPanel::MessageText)
        .Field("GemPanel", &UniversalYesNoPanel::GemPanel)
        .Method("YesClick", &UniversalYesNoPanel::YesClick)
        .Method("NoClick", &UniversalYesNoPanel::NoClick)
        .Method("HidePanel", &UniversalYesNoPanel::HidePanel);
}

void UniversalYesNoPanel::DisplayOffer(Offer offer) {
    offer_ = std::move(offer);
    m_MasterBackground->Color = (offer_.revertButtonsColor ? m_SlaveColor : m_MasterColor)->color;
    m_SlaveBackground->Color = (offer_.revertButtonsColor ? m_MasterColor : m_SlaveColor)->color;
    Content->SetActive(true);
    HeaderContent->SetActive(!offer_.header.empty());
    LocalizationManager::Instance()->Show(*HeaderText, engine::ToUpper(offer_.header));
    LocalizationManager::Instance()->Show(*MessageText, offer_.message);

    // An offer that replaces an open one finds the game already paused and returns here with
    // timeWasFrozen still true, so closing still resumes play. If other code paused first, the
    // flag stays false and HidePanel leaves that pause alone.
    if (GameplayUtils::OnPause()) return;
    GameplayUtils::PauseGame();
    timeWasFrozen = true;
}

void UniversalYesNoPanel::YesClick() {
    // Here the offer stays open and the game stays paused; only the gem panel is added.
    if (offer_.disableYesBitton) return GemPanel->SetActive(true);
    offer_.onYesAction();
    HidePanel();
}

void UniversalYesNoPanel::NoClick() {
    offer_.onNoAction();
    HidePanel();
}

void UniversalYesNoPanel::HidePanel() {
    // The exchange clears the flag as it reads it, so a second call does not resume a pause that
    // belongs to other code.
    if (std::exchange(timeWasFrozen, false)) GameplayUtils::ResumeGame();
    Content->SetActive(false);
    offer_ = {};
}

}  // namespace game
