/*
 * Shows an offer, pauses play for it, and routes the player's answer to the offer's actions. The
 * stored offer lives from DisplayOffer to HidePanel, and timeWasFrozen records whether this panel
 * took the pause and so has to release it.
 */
#include "game/kit/universal_yes_no_panel.h"

#include "engine/base/utf8.h"
#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/globals/gameplay_utils.h"
#include "game/localization/localization_manager.h"

namespace game {

ENGINE_TYPE(YesNoPanelBase);

void YesNoPanelBase::Describe(Description<YesNoPanelBase>& type) {
    type.Field("m_MasterColor", &YesNoPanelBase::m_MasterColor)
        .Field("m_SlaveColor", &YesNoPanelBase::m_SlaveColor)
        .Field("m_MasterBackground", &YesNoPanelBase::m_MasterBackground)
        .Field("m_SlaveBackground", &YesNoPanelBase::m_SlaveBackground)
        .Field("Content", &YesNoPanelBase::Content)
        .Field("HeaderContent", &YesNoPanelBase::HeaderContent)
        .Field("HeaderText", &YesNoPanelBase::HeaderText)
        .Field("MessageText", &YesNoPanelBase::MessageText)
        .Method("HidePanel", &YesNoPanelBase::HidePanel);
}

void YesNoPanelBase::DisplayOffer(Offer offer) {
    offer_ = std::move(offer);
    // Reverting swaps the two palette colours between the backgrounds; the buttons keep their
    // meaning.
    m_MasterBackground->Color = (offer_.revertButtonsColor ? m_SlaveColor : m_MasterColor)->color;
    m_SlaveBackground->Color = (offer_.revertButtonsColor ? m_MasterColor : m_SlaveColor)->color;
    Content->SetActive(true);
    HeaderContent->SetActive(!offer_.header.empty());
    LocalizationManager::Instance()->Show(*HeaderText, engine::ToUpper(offer_.header));
    LocalizationManager::Instance()->Show(*MessageText, offer_.message);

    // Returning here leaves timeWasFrozen as it is. A pause taken by others is thus not released
    // on closing, while one that this panel took for an earlier offer still is.
    if (GameplayUtils::OnPause()) return;
    GameplayUtils::PauseGame();
    timeWasFrozen = true;
}

void YesNoPanelBase::Answer(bool yes) {
    (yes ? offer_.onYesAction : offer_.onNoAction)();
    // Has to follow the action, because hiding clears the offer that holds it.
    HidePanel();
}

void YesNoPanelBase::HidePanel() {
    // Resets the flag while reading it, so hiding twice resumes play only once.
    if (std::exchange(timeWasFrozen, false)) GameplayUtils::ResumeGame();
    Content->SetActive(false);
    offer_ = {};
}

ENGINE_TYPE(UniversalYesNoPanel);

void UniversalYesNoPanel::Describe(Description<UniversalYesNoPanel>& type) {
    type.Extends<YesNoPanelBase>()
        .Field("GemPanel", &UniversalYesNoPanel::GemPanel)
        .Method("YesClick", &UniversalYesNoPanel::YesClick)
        .Method("NoClick", &UniversalYesNoPanel::NoClick);
}

void UniversalYesNoPanel::YesClick() {
    // Neither action runs and the offer stays open, with play still stopped, so the player can
    // still answer No.
    if (offer_.disableYesBitton) return GemPanel->SetActive(true);
    Answer(true);
}

}  // namespace game
