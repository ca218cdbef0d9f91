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
    const char* message;  ///< with a "{}" for the amount where the help is an amount
    HelpfulAds& (*add)(Object& row, const char* message);
};

template <class Help>
HelpfulAds& AddHelp(Object& row, const char* message) {
    auto& help = row.Add<Help>();
    help.Message = message;
    return help;
}

/// The text says what the video pays, from the amount that it pays.
HelpfulAds& AddPay(MoneyAds& pay, const char* message) {
    pay.Message = fmt::format(fmt::runtime(message), pay.AddedMoney);
    return pay;
}

HelpfulAds& AddMoney(Object& row, const char* message) {
    return AddPay(row.Add<MoneyAds>(), message);
}

HelpfulAds& AddGems(Object& row, const char* message) {
    auto& gems = row.Add<MoneyAds>();
    gems.AdsType = HelpfullAdsType::FreeGems;
    gems.ByGems = true;
    gems.AddedMoney = kGemsAVideo;
    return AddPay(gems, message);
}

const HelpRow kRows[] = {
    {"Heal", Icon::Heart, kHealth, "Watch a video to heal a quarter of your health", &AddHelp<HealingAds>},
    {"Stamina", Icon::Bolt, kStamina, "Watch a video to get back half of your stamina", &AddHelp<SecondBreathAds>},
    {"Repair", Icon::Car, kArmor, "Watch a video to repair the last car you drove by half", &AddHelp<RepairAds>},
    {"Ammo", Icon::Bullet, kText, "Watch a video to fill up the ammunition of the weapon in your hands",
     &AddHelp<AmmoAds>},
    {"Money", Icon::Coin, kMoney, "Watch a video to get {} money", &AddMoney},
    {"Gems", Icon::Gem, kGems, "Watch a video to get {} gems", &AddGems},
};

/// A row with an icon, and room on its right for its button.
Object& AddRow(Object& card, const std::string& name, int index, Icon icon, Color color) {
    const float y = kFirstRow - static_cast<float>(index) * kRowPitch;
    Object& row = AddPanel(card, name, Centred(kCentre, {0, y}, kRow), kWell);
    AddIcon(row, Centred(kLeft, {52, 0}, {56, 56}), icon, color);
    return row;
}

/// The row's text, between its icon and its button.
void AddRowText(Object& row, const std::string& text) {
    AddText(row, "Text", Inset(104, 0, kRowButton.x + 40, 0), text, {.Size = 32, .Alignment = kLeft, .Wrap = true});
}

Button& AddRowButton(Object& row, const std::string& name, Icon icon, const std::string& text, Color color) {
    return AddButton(row, name, Centred(kRight, {-kRowButton.x / 2 - 8, 0}, kRowButton), icon, text, color);
}

/// Twenty-five gems for nothing, once in a visit to the city: the button goes out of use when pressed.
void AddFreeGems(Object& card, int index) {
    Object& row = AddRow(card, "FreeGems", index, Icon::Gem, kGems);
    AddRowText(row, "25 free gems, once");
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
        Object& row = AddRow(card, offer.name, index++, offer.icon, offer.color);
        HelpfulAds& help = offer.add(row, offer.message);
        AddRowText(row, help.Message);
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
