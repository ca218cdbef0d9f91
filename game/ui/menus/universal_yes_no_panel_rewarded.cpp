/*
 * Puts an ad request between each button and its answer: both click handlers give AdsManager a
 * callback that calls Answer, with true for Yes and false for No, and run no action of the offer
 * themselves.
 */
#include "game/ui/menus/universal_yes_no_panel_rewarded.h"

#include "engine/reflect/description.h"
#include "engine/ui/button.h"
#include "game/services/ads/ads_manager.h"

namespace game {

ENGINE_TYPE(UniversalYesNoPanelRewarded);

void UniversalYesNoPanelRewarded::Describe(Description<UniversalYesNoPanelRewarded>& type) {
    type.Extends<YesNoPanelBase>()
        .Field("YesButton", &UniversalYesNoPanelRewarded::YesButton)
        .Method("YesClick", &UniversalYesNoPanelRewarded::YesClick)
        .Method("NoClick", &UniversalYesNoPanelRewarded::NoClick);
}

void UniversalYesNoPanelRewarded::DisplayOffer(Offer offer) {
    // Written for each offer, so that a button disabled by one offer is enabled again by the next.
    YesButton->Interactable = !offer.disableYesBitton;
    YesNoPanelBase::DisplayOffer(std::move(offer));
}

void UniversalYesNoPanelRewarded::YesClick() {
    AdsManager::Instance()->ShowRewardVideo({this, [this] { Answer(true); }}, kYesPlacement);
}

void UniversalYesNoPanelRewarded::NoClick() {
    AdsManager::Instance()->ShowAdUnit({this, [this] { Answer(false); }}, kNoPlacement);
}

}  // namespace game
