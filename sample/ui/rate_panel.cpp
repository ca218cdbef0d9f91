/*
 * Builds a card over a full-canvas veil that asks for a rating. The veil's object carries the
 * panel component and the fade group it is given, and both answers go to that component.
 */
#include "sample/ui/rate_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/groups.h"
#include "engine/ui/image.h"
#include "game/core/shell/link_button.h"
#include "game/ui/daily/rate_game_panel.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/pages.h"
#include "sample/ui/widgets.h"

namespace sample::ui {

void AddRatePanel() {
    constexpr Vec2 kCard{1000, 520};
    constexpr Vec2 kChoice{400, 100};
    // Not a page that opens: it is there from the start, and the panel itself decides whether it shows.
    Image& veil = AddImage(GameCanvas(), "RateGamePanel", Filling(), nullptr, kVeil);
    veil.StopsPointers = true;
    Object& page = veil.Host();
    auto& panel = page.Add<RateGamePanel>();
    // The page is left active here, unlike the pages that are switched off once built; the panel
    // gets this group to show or hide itself with.
    panel.canvasGroup = page.Add<FadeGroup>();
    Object& card = AddCard(page, kCard, "ENJOYING UPTOWN?", Icon::Star);
    AddText(card, "Message", Inset(56, 200, 56, 170), "You have been playing for a day. Would you rate the game?",
            {.Size = 40, .Tint = kDimText, .Wrap = true});
    Button& rate = AddButton(card, "Rate", Pinned(kBottomLeft, {56, 50}, kChoice), Icon::Star, "RATE US", kAccent);
    rate.Clicked.Connect(panel, &RateGamePanel::OpenLink);
    // The link's name is taken from the panel's own constant, so it is written in one place.
    rate.Host().Add<LinkButton>().linkName = RateGamePanel::kStoreLink;
    AddButton(card, "Later", Pinned(kBottomRight, {-56, 50}, kChoice), {}, "NOT NOW")
        .Clicked.Connect(panel, &RateGamePanel::HidePanel);
}

}  // namespace sample::ui
