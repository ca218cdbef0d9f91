/*
 * Builds the page of links and the rating pop-up, and connects their buttons to the FollowUs and
 * RateGame components that do the work. One loop makes the link buttons from a table of member
 * pointers. The pop-up hangs under the page and has a single method for both ways: the page's rate
 * button calls OpenPopUp with true, and the pop-up's own Close button with false.
 */
#include "sample/ui/social_pages.h"

#include "game/core/shell/link_button.h"
#include "game/ui/menus/follow_us.h"
#include "game/ui/menus/rate_game.h"
#include "sample/ui/pages.h"

namespace sample::ui {
namespace {

constexpr Vec2 kCard{1100, 820};
constexpr Vec2 kRateCard{900, 420};
constexpr float kStarPitch = 130;

// The last two fields are member pointers, since the table is a constant and the FollowUs they
// apply to is made only when the page is built.
struct Page {
    const char* name;
    const char* text;
    void (FollowUs::*open)();
    std::string FollowUs::*link;
};

constexpr Page kPages[] = {
    {"Vk", "COMMUNITY", &FollowUs::openVkPage, &FollowUs::vkPage},
    {"Fb", "NEWS", &FollowUs::openFBPage, &FollowUs::fbPage},
    {"YouTube", "VIDEOS", &FollowUs::openYouTubePage, &FollowUs::youTubePage},
};

}  // namespace

RateGame& AddRatePopUp(Object& parent, const std::string& name) {
    Object& root = AddWidget(parent, name);
    auto& rate = root.Add<RateGame>();
    rate.starGold = SpriteOf(Icon::Star);
    rate.starFail = SpriteOf(Icon::Star);
    Object& popUp = AddImage(root, "PopUp", Filling(), nullptr, kVeil).Host();
    // The veil takes the pointers, so that nothing beneath the pop-up can be pressed through it.
    popUp.Get<Image>().StopsPointers = true;
    rate.main = popUp;
    Object& card = AddCard(popUp, kRateCard, "RATE UPTOWN", Icon::Star);
    for (int stars = 1; stars <= RateGame::kStars; ++stars) {
        // Centres the row on the third star: stars 1, 3 and 5 stand at -260, 0 and 260.
        const float x = (static_cast<float>(stars) - 3) * kStarPitch;
        Button& button = AddButton(card, "Star" + std::to_string(stars), Centred(kCentre, {x, -50}, {110, 110}),
                                   Icon::Star, {}, kPanel);
        button.Clicked.Connect(rate, &RateGame::ButtonStar, stars);
        // Appended in the order of the numbers passed to ButtonStar, so star number 1 is the first
        // entry.
        rate.star.push_back(button.Face->Host().FindChild("Icon")->Get<Image>());
    }
    // Backing out stores nothing, so that the prompt may ask again.
    AnswerBackKey(AddButton(card, "Close", Pinned(kTopRight, {-40, -36}, {96, 84}), Icon::Close))
        .Clicked.Connect(rate, &RateGame::OpenPopUp, false);
    // Only the inner object is switched off. The root that carries RateGame is left as it is.
    popUp.SetActive(false);
    return rate;
}

Animator& AddFollowUsPage(Object& canvas) {
    Animator& page = AddPage(canvas, "FollowUsPage");
    Object& card = AddCard(page.Host(), kCard, "FOLLOW US", Icon::Globe);
    auto& follow = card.Add<FollowUs>();
    follow.bonusText = AddLabel(card, "Bonus", Pinned(kTop, {0, -150}, {kCard.x - 120, 110}), "",
                                {.Size = 40, .Tint = kAccent, .Wrap = true});
    for (std::size_t i = 0; i < std::size(kPages); ++i) {
        // The rows stand at 80, -30 and -140, which leaves 18 units between buttons 92 high.
        const float y = 80 - static_cast<float>(i) * 110;
        Button& button =
            AddButton(card, kPages[i].name, Centred(kCentre, {0, y}, {560, 92}), Icon::Globe, kPages[i].text);
        button.Clicked.Connect(follow, kPages[i].open);
        button.Host().Add<LinkButton>().linkName = follow.*kPages[i].link;
    }
    Button& rate = AddButton(card, "RateUs", Pinned(kBottom, {0, 40}, {560, 92}), Icon::Star, "RATE US", kAccent);
    rate.Clicked.Connect(AddRatePopUp(page.Host(), "Rate"), &RateGame::OpenPopUp, true);
    AddBackButton(page.Host()).Clicked.Connect(page.Host(), &Object::SetActive, false);
    return page;
}

}  // namespace sample::ui
