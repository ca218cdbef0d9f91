/*
 * Opens on the first page with the game paused, passes page turns through the ad manager and
 * resumes the game on closing. The paging itself is left to tutorialView.
 */
#include "game/ui/tutorial/info_tutorial_panel.h"

#include "engine/reflect/description.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/ui_game.h"

namespace game {

ENGINE_TYPE(InfoTutorialPanel);

void InfoTutorialPanel::Describe(Description<InfoTutorialPanel>& type) {
    type.Field("tutorialView", &InfoTutorialPanel::tutorialView)
        .Method("OnClickPageChange", &InfoTutorialPanel::OnClickPageChange)
        .Method("CloseBtnOnClick", &InfoTutorialPanel::CloseBtnOnClick);
}

void InfoTutorialPanel::OnEnable() {
    if (const Ref<UIGame> game = UIGame::Instance()) game->Pause();
    tutorialView.index = 0;
    tutorialView.SetUpPage();
}

void InfoTutorialPanel::OnClickPageChange(bool increase) {
    // The turn waits in the callback, so `increase` is captured by value and stays valid after
    // this call returns.
    AdsManager::Instance()->ShowAdUnit({this, [this, increase] { tutorialView.Turn(increase); }}, PageChangePlacement);
}

void InfoTutorialPanel::CloseBtnOnClick() {
    Host().SetActive(false);
    if (const Ref<UIGame> game = UIGame::Instance()) game->Resume();
}

}  // namespace game
