/*
 * Builds the daily reward page and hands its parts to one DailyBonusesManager, which all the
 * clicks here go through. The week's table is copied into the manager, along with a template for a
 * day's tile and three templates for the rows that tell what a day pays. Two claims call the same
 * method, once plain and once doubled. Two close buttons share a corner, and each opener tells the
 * manager where it was pressed, so that the matching one can be shown. The pause page and the
 * HUD's top bar are searched for the openers at the end.
 */
#include "sample/ui/daily_page.h"

#include "engine/ui/layouts.h"
#include "game/economy/items/game_item.h"
#include "game/kit/bonus_info_primitive.h"
#include "game/ui/daily/daily_bonus_ui_button.h"
#include "game/ui/daily/daily_bonuses_manager.h"
#include "game/ui/menus/n_ui_game.h"
#include "game/ui/ui_game.h"
#include "sample/arsenal/arsenal.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/pages.h"

namespace sample::ui {
namespace {

constexpr Vec2 kCard{1560, 880};
constexpr Vec2 kDay{190, 250};
constexpr float kDayGap = 16;
constexpr Vec2 kInfoRow{520, 72};
constexpr Vec2 kClaim{380, 96};

// One step of the ladder. A zero amount or a false `item` stands for nothing of that kind.
// `reward` is the text on the tile; it is written by hand, so it has to be changed together with
// the amounts.
struct Day {
    int money = 0;
    int gems = 0;
    bool item = false;
    const char* reward;
};

/// The week's ladder: money and gems by turns, rising, with a health kit on the fifth day.
constexpr Day kWeek[] = {
    {.money = 100, .reward = "100"},
    {.gems = 10, .reward = "10"},
    {.money = 300, .reward = "300"},
    {.gems = 20, .reward = "20"},
    {.money = 500, .item = true, .reward = "500 + KIT"},
    {.gems = 30, .reward = "30"},
    {.money = 1000, .reward = "1000"},
};

// The tile itself is a clear image that takes the click, and everything visible sits under one
// holder. The day, the icon and the reward are left blank here, since one template serves all
// seven days.
DailyBonusUIButton& DayTemplate() {
    Object& root = SharedTemplate("UI/Daily/Day", [](Object& day) {
        SetArea(day, Pinned(kTopLeft, {}, kDay));
        day.Add<Image>().Color = Color::Clear();
        auto& button = day.Add<DailyBonusUIButton>();
        MakeButton(day).Clicked.Connect(button, &DailyBonusUIButton::OnClick);

        Object& holder = AddWidget(day, "Holder");
        button.m_Holder = holder;
        button.m_BackGround = AddImage(holder, "Background", Filling(), SpriteOf(Plate::Rounded), kAccent);
        button.m_OldBorder = AddPanel(holder, "Paid", Filling(), kWell);
        button.m_NewBorder = AddPanel(holder, "Coming", Filling(), kRaised);
        button.txtDay = AddLabel(holder, "Day", Pinned(kTop, {0, -14}, {kDay.x - 20, 44}), "", {34});
        button.m_Icon = AddImage(holder, "Icon", Centred(kCentre, {0, 0}, {96, 96}), nullptr);
        button.m_TextReward = AddLabel(holder, "Reward", Pinned(kBottom, {0, 14}, {kDay.x - 20, 44}), "", {32});
        button.m_Checkmark = AddIcon(holder, Centred(kCentre, {0, 0}, {110, 110}), Icon::Check, kMoney).Host();
        button.m_Checkmark->SetActive(false);
    });
    return root.Get<DailyBonusUIButton>();
}

// An empty `text` leaves a blank label, as the money and gems rows have, for an amount that
// differs by day. The item row brings fixed words, which go through AddText instead.
BonusInfoPrimitive& InfoRowTemplate(const std::string& name, Icon icon, Color color, const std::string& text) {
    Object& root = SharedTemplate("UI/Daily/" + name, [&](Object& row) {
        SetArea(row, Pinned(kTopLeft, {}, kInfoRow));
        auto& info = row.Add<BonusInfoPrimitive>();
        info.m_Icon = AddIcon(row, Centred(kLeft, {36, 0}, {60, 60}), icon, color);
        const Area label = Inset(90, 0, 0, 0);
        info.m_Label = text.empty() ? AddLabel(row, "Label", label, "", {42, kText, kLeft})
                                    : AddText(row, "Label", label, text, {42, kText, kLeft});
    });
    return root.Get<BonusInfoPrimitive>();
}

// Both claims call ProceedCurrentBonus and differ only in `doubled`, which is bound when the click
// is connected. `x` is the offset of the button's middle from the card's middle.
Object& AddClaim(Object& card, const std::string& name, float x, std::optional<Icon> icon, const std::string& text,
                 DailyBonusesManager& daily, bool doubled) {
    // The claim tints its face white while it can be taken, and grey once it has been; the text stays dark on both.
    Button& claim = AddButton(card, name, Pinned(kBottom, {x, 44}, kClaim), icon, text, kAccent);
    claim.Host().Get<Image>().Color = kDimText.Shaded(0.62f);
    claim.Clicked.Connect(daily, &DailyBonusesManager::ProceedCurrentBonus, doubled);
    return claim.Host();
}

void AddWeek(DailyBonusesManager& daily) {
    for (const Day& day : kWeek) {
        // Bonuses keep the table's order, so a bonus's index is its day counted from zero. A tile
        // has one icon, chosen by rank: an item before money, and money before gems. The fifth
        // day, with 500 money and a kit, therefore shows the plus and not the coin.
        daily.Bonuses.push_back({.Icon = SpriteOf(day.item        ? Icon::Plus
                                                  : day.money > 0 ? Icon::Coin
                                                                  : Icon::Gem),
                                 .Money = day.money,
                                 .Gems = day.gems,
                                 .Item = day.item ? Ref<GameItem>(HealthKitItem()) : nullptr,
                                 .Reward = day.reward});
    }
}

/// The two ways out: back to the pause page, or straight back to play when the HUD's bar opened it.
void AddCloseButtons(Object& page, Object& card, DailyBonusesManager& daily, UIGame& game, N_UIGame& menu) {
    const Area corner = Pinned(kTopRight, {-36, -36}, {96, 96});
    // The back key is the menu's own back button's, which leads to the pause page.
    Button& toMenu = AddButton(card, "Close", corner, Icon::Close);
    // This way out hides the panel, keeps the game paused and switches to StateUI::None, the same
    // state that the menu's back button asks for.
    toMenu.Clicked.Connect(daily, &DailyBonusesManager::HideBonusesPanel);
    toMenu.Clicked.Connect(game, &UIGame::Pause);
    toMenu.Clicked.Connect(menu, &N_UIGame::OnClickSwitchUI, StateUI::None);

    Button& toPlay = AddButton(card, "CloseToPlay", corner, Icon::Close);
    toPlay.Clicked.Connect(daily, &DailyBonusesManager::HideBonusesPanel);
    // No page switch is asked for on this way out, so the page has to be hidden by hand before the
    // menu resumes play.
    toPlay.Clicked.Connect(page, &Object::SetActive, false);
    toPlay.Clicked.Connect(menu, &N_UIGame::OnClickResume);
    // The button to the menu comes first and the one to play second. They cover each other, so
    // just one is left on to begin with.
    daily.closeBtn = {toMenu.Host(), toPlay.Host()};
    toPlay.Host().SetActive(false);
}

void WireOpener(Object& opener, DailyBonusesManager& daily, bool fromHud) {
    Button& button = opener.Get<Button>();
    // The opener already carries the clicks that switch to this page; these are added to them. The
    // close button is set up ahead of showing the panel, so the choice belongs to this opening and
    // not to the one before it.
    button.Clicked.Connect(daily, &DailyBonusesManager::SetUpCloseBtn, fromHud);
    button.Clicked.Connect(daily, &DailyBonusesManager::ShowBonusesPanel);
}

}  // namespace

Animator& AddDailyPage(UIGame& game, N_UIGame& menu) {
    Animator& page = AddPage(GameCanvas(), "DailyPage");
    Object& card = AddCard(page.Host(), kCard, "DAILY REWARD", Icon::Gem);
    auto& daily = page.Host().Add<DailyBonusesManager>();
    daily.m_ViewPanel = card;
    AddWeek(daily);

    // Seven tiles and the six gaps between them: 7 * 190 + 6 * 16 = 1426, which fits the card's
    // 1560. The counts are written out, so a change in the length of kWeek must be repeated here.
    const float rowLength = 7 * kDay.x + 6 * kDayGap;
    Object& days = AddWidget(card, "Days", Pinned(kTop, {0, -190}, {rowLength, kDay.y}));
    days.Add<RowLayout>().Spacing = kDayGap;
    daily.m_ButtonBonusContainer = days;
    daily.m_BonusButtonObject = DayTemplate();
    daily.m_UnSelectColor = PaletteColorOf("DimAccent", kDimAccent);
    daily.m_SelectColor = PaletteColorOf("Accent", kAccent);

    AddText(card, "Pays", Pinned(kTopLeft, {80, -470}, {600, 50}), "THIS DAY PAYS", {36, kDimText, kLeft});
    // Room for three rows, one for each of the templates below: 3 * 72 = 216 tall.
    Object& info = AddWidget(card, "Info", Pinned(kTopLeft, {80, -530}, {kInfoRow.x, 3 * kInfoRow.y}));
    auto& rows = info.Add<RowLayout>();
    rows.Vertical = true;
    rows.Alignment = {0, 1};
    daily.m_InfoRewardContainer = info;
    daily.m_InfoPrimitiveMoneyObject = InfoRowTemplate("Money", Icon::Coin, kMoney, "");
    daily.m_InfoPrimitiveGemObject = InfoRowTemplate("Gems", Icon::Gem, kGems, "");
    daily.m_InfoPrimitiveItemObject = InfoRowTemplate("Item", Icon::Plus, kText, "AND A HEALTH KIT");

    // Half a width plus 20 puts the two claims at -210 and 210, so they mirror each other with a
    // gap of 40 between them.
    daily.btnClaim = AddClaim(card, "Claim", -kClaim.x / 2 - 20, Icon::Check, "CLAIM", daily, false);
    daily.btnClaimX2 = AddClaim(card, "ClaimX2", kClaim.x / 2 + 20, Icon::Play, "CLAIM X2", daily, true);
    AddCloseButtons(page.Host(), card, daily, game, menu);

    // Both results are used without a test, so the paths must match the names given by the game
    // menu, which builds the pause page and the top bar before it asks for this page.
    WireOpener(*GameCanvas().FindChild("PausePage/Daily"), daily, false);
    WireOpener(*Sheet(HudSheet::Displays).FindChild("MenuButtons/TopBar/DailyReward"), daily, true);
    return page;
}

}  // namespace sample::ui
