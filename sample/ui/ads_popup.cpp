/*
 * Builds the page that offers gems for a video and wires its two answers to the one AdsInGame on
 * that page. A Timer on an object of its own holds the page as its PopupAds. That object is
 * switched off first and then handed to a DevicesRestrictor, on a third object, as its adObject.
 */
#include "sample/ui/ads_popup.h"

#include "game/minigames/promotion/house_ads.h"
#include "game/services/ads/ads_in_game.h"
#include "game/services/ads/timer.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/pages.h"
#include "sample/ui/widgets.h"

namespace sample::ui {
namespace {

constexpr Vec2 kCard{820, 560};
constexpr Vec2 kAnswer{330, 100};

}  // namespace

void AddAdsPopup() {
    Object& page = AddPage(GameCanvas(), "AdsInGame").Host();
    Object& card = AddCard(page, kCard, "FREE GEMS", Icon::Gem);
    AddIcon(card, Centred(kCentre, {0, 60}, {160, 160}), Icon::Gem, kGems);
    AddText(card, "Offer", Pinned(kBottom, {0, 170}, {720, 90}), "Watch a video and get 25 gems", {.Size = 40});
    auto& popup = page.Add<AdsInGame>();
    // The back key gives the refusal and the enter key the acceptance, so the offer can be
    // answered without a pointer.
    AnswerBackKey(AddButton(card, "Close", Pinned(kBottomLeft, {50, 40}, kAnswer), Icon::Close, "NO, THANKS"))
        .Clicked.Connect(popup, &AdsInGame::OnClickClosePopup);
    AnswerEnterKey(
        AddButton(card, "Watch", Pinned(kBottomRight, {-50, 40}, kAnswer), Icon::Play, "WATCH A VIDEO", kGems))
        .Clicked.Connect(popup, &AdsInGame::OnClickShowAds);

    // The countdown to the offer, which the ads themselves restart, is there only where the restrictor lets it be.
    Object& countdown = Object::Create("InGameAds");
    countdown.Add<Timer>().PopupAds = page;
    countdown.SetActive(false);
    Object::Create("AdsRestrictor").Add<DevicesRestrictor>().adObject = countdown;
}

}  // namespace sample::ui
