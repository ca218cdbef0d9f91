#include "sample/ui/help_page.h"

#include "game/ui/rewards/free_money_manager.h"
#include "game/ui/rewards/helpful_ads_kinds.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/pages.h"

namespace sample::ui {
namespace {

constexpr Vec2 kCard{1240, 940};
constexpr Vec2 kRow{1120, 96};
constexpr float kFirstRow = 262;
constexpr float kRowPitch = 106;
constexpr Vec2 kRowButton{260, 80};
constexpr int kGemsAVideo = 5;

/// One offer of the page: what it shows, and the help it buys.
struct HelpRow {
    const char* name;
    Icon icon;
    Color color;
    const char* message;
    HelpfulAds& (*add)(Object& row);
};

template <class Help>
HelpfulAds& AddHelp(Object& row) {
    return row.Add<Help>();
}

HelpfulAds& AddGems(Object& row) {
    auto& gems = row.Add<MoneyAds>();
    gems.AdsType = HelpfullAdsType::FreeGems;
    gems.ByGems = true;
    gems.AddedMoney = kGemsAVideo;
    return gems;
}

const HelpRow kRows[] = {
    {"Heal", Icon::Heart, kHealth, "Watch a video to heal a quarter of your health", &AddHelp<HealingAds>},
    {"Stamina", Icon::Bolt, kStamina, "Watch a video to get back half of your stamina", &AddHelp<SecondBreathAds>},
    {"Repair", Icon::Car, kArmor, "Watch a video to repair the last car you drove by half", &AddHelp<RepairAds>},
    {"Ammo", Icon::Bullet, kText, "Watch a video to fill up the ammunition of the weapon in your hands",
     &AddHelp<AmmoAds>},
    {"Money", Icon::Coin, kMoney, "Watch a video to get 300 money", &AddHelp<MoneyAds>},
    {"Gems", Icon::Gem, kGems, "Watch a video to get 5 gems", &AddGems},
};

/// A row with an icon and a text, and room on its right for its button.
Object& AddRow(Object& card, const std::string& name, int index, Icon icon, Color color, const std::string& text) {
    const float y = kFirstRow - static_cast<float>(index) * kRowPitch;
    Object& row = AddPanel(card, name, Centred(kCentre, {0, y}, kRow), kWell);
    AddIcon(row, Centred(kLeft, {52, 0}, {56, 56}), icon, color);
    AddText(row, "Text", Inset(104, 0, kRowButton.x + 40, 0), text, {.Size = 32, .Alignment = kLeft, .Wrap = true});
    return row;
}

Button& AddRowButton(Object& row, const std::string& name, Icon icon, const std::string& text, Color color) {
    return AddButton(row, name, Centred(kRight, {-kRowButton.x / 2 - 8, 0}, kRowButton), icon, text, color);
}

/// Twenty-five gems for nothing, once in a visit to the city: the button goes out of use when pressed.
void AddFreeGems(Object& card, int index) {
    Object& row = AddRow(card, "FreeGems", index, Icon::Gem, kGems, "25 free gems, once");
    Button& take = AddRowButton(row, "Take", Icon::Check, "TAKE", kRaised);
    auto& gems = row.Add<FreeMoneyManager>();
    gems.ByGems = true;
    auto& once = row.Add<FreeMoneyManagerImproved>();
    once.MoneyButton = take.Host();
    take.Clicked.Connect(gems, &FreeMoneyManager::ButtonClick);
    take.Clicked.Connect(once, &FreeMoneyManager::ButtonClick);
}

/// While a quest is timed, a button beside its countdown offers a quarter of its time more.
void AddMoreTime() {
    Object& countdown = *Sheet(HudSheet::Displays).FindChild("QuestTimer/Time");
    Button& more = MakeButton(AddHudDisc(countdown, "More", Centred(kRight, {60, 0}, {84, 84}), Icon::Plus));
    auto& time = more.Host().Add<TimeAds>();
    time.Message = "Watch a video to add a quarter of the quest's time";
    more.Clicked.Connect(time, &HelpfulAds::Offer);
}

}  // namespace

Animator& AddHelpPage(Object& canvas) {
    Animator& page = AddPage(canvas, "HelpPage");
    Object& card = AddCard(page.Host(), kCard, "GET HELP", Icon::Heart);
    int index = 0;
    for (const HelpRow& offer : kRows) {
        Object& row = AddRow(card, offer.name, index++, offer.icon, offer.color, offer.message);
        HelpfulAds& help = offer.add(row);
        help.Message = offer.message;
        AddRowButton(row, "Watch", Icon::Play, "WATCH", kAccent).Clicked.Connect(help, &HelpfulAds::Offer);
    }
    AddFreeGems(card, index);
    AddBackButton(page.Host()).Clicked.Connect(page.Host(), &Object::SetActive, false);
    return page;
}

void AddHelpOffers() {
    AddMoreTime();
    AddRewardedYesNoDialog(GameCanvas());
}

}  // namespace sample::ui
