/*
 * Builds the page where gems are turned into money and hands its labels, slider and buttons to an
 * ExchangeViewController on the card. The controller works through a shared calculator, and that
 * calculator and the rate's view hold the same shared config. The slider, the minus and the plus
 * all feed the controller, and Exchange carries the trade out. The page itself computes nothing:
 * the labels start at \"0\" or blank.
 */
#include "sample/ui/exchange_panel.h"

#include "game/economy/exchange/exchange_config.h"
#include "game/economy/exchange/exchange_currency.h"
#include "game/economy/exchange/exchange_rate_view.h"
#include "game/economy/exchange/exchange_view_controller.h"
#include "sample/ui/pages.h"

namespace sample::ui {
namespace {

constexpr Vec2 kCard{1200, 820};
constexpr int kGemsAStep = 1;
constexpr int kMoneyAStep = 100;

// One asset serves both the calculator and the rate on the card, so the rate that is shown and the
// rate that is applied come from the same numbers.
ExchangeConfig& Config() {
    return SharedAsset<ExchangeConfig>("Economy/Exchange/GemsForMoney", [](ExchangeConfig& config) {
        config.currencyCount = kGemsAStep;
        config.rate = kMoneyAStep;
    });
}

ExchangeCurrency& Calculator() {
    return SharedAsset<ExchangeCurrency>("Economy/Exchange/Calculator",
                                         [](ExchangeCurrency& calculator) { calculator.m_Config = Config(); });
}

/// A currency's sign and a number beside it.
Label& AddAmount(Object& parent, const std::string& name, const Area& area, Icon icon, Color color, float size = 44) {
    Object& row = AddWidget(parent, name, area);
    AddIcon(row, Centred(kLeft, {30, 0}, {size, size}), icon, color);
    // The number starts at 70, past the sign, which is centred at 30: the largest sign used here,
    // 60 wide, ends at 60.
    return AddLabel(row, "Amount", Inset(70, 0, 0, 0), "0", {size, color, kLeft});
}

}  // namespace

Animator& AddExchangePage(Object& canvas) {
    Animator& page = AddPage(canvas, "ExchangePage");
    Object& card = AddCard(page.Host(), kCard, "EXCHANGE", Icon::Gem);
    auto& panel = card.Add<ExchangeViewController>();
    // "In" is the currency that the player gives and "Out" the one that he gets; the labels below
    // follow the same sense.
    panel.m_InCurrencyType = PlayerInfoType::Gems;
    panel.m_OutCurrencyType = PlayerInfoType::Money;
    panel.m_Processor = Calculator();
    // Each balance has a line of its own, beside its currency's sign.
    panel.m_ProfitLabelFormat = "{g}\n{m}";

    AddText(card, "Balance", Pinned(kTopLeft, {60, -150}, {300, 50}), "BALANCE", {32, kDimText, kLeft});
    panel.m_BalanceInCurrencyLabel = AddAmount(card, "Gems", Pinned(kTopLeft, {60, -200}, {300, 60}), Icon::Gem, kGems);
    panel.m_BalanceOutCurrencyLabel =
        AddAmount(card, "Money", Pinned(kTopLeft, {400, -200}, {400, 60}), Icon::Coin, kMoney);

    // The rate's two numbers stand between the currencies' signs.
    auto& rate = AddWidget(card, "Rate", Pinned(kTopRight, {-60, -150}, {360, 110})).Add<ExchangeRateView>();
    rate.m_Config = Config();
    AddText(rate.Host(), "Caption", Pinned(kTop, {}, {360, 44}), "RATE", {32, kDimText, kRight});
    AddIcon(rate.Host(), Centred(kBottomLeft, {80, 30}, {44, 44}), Icon::Gem, kGems);
    AddIcon(rate.Host(), Centred(kBottomRight, {-10, 30}, {44, 44}), Icon::Coin, kMoney);
    // Right-aligned and ending 40 from the right edge, so the text grows leftwards, away from the
    // coin. The coin is 44 wide with its middle 10 from that edge, so it reaches 32 in and leaves
    // 8 between them.
    rate.m_Label = AddLabel(rate.Host(), "Text", Pinned(kBottomRight, {-40, 6}, {300, 50}), "", {36, kText, kRight});

    panel.m_InCurrencyLabel = AddAmount(card, "Give", Centred(kCentre, {-300, 90}, {260, 80}), Icon::Gem, kGems, 60);
    AddIcon(card, Centred(kCentre, {0, 90}, {64, 64}), Icon::Right, kDimText);
    panel.m_OutCurrencyLabel = AddAmount(card, "Get", Centred(kCentre, {260, 90}, {380, 80}), Icon::Coin, kMoney, 60);
    // The bonus line and the button that offers the bonus are centred on the same point, {260,
    // 20}, so they would cover each other if both were on. The controller holds each of them
    // separately.
    panel.m_VipObject = AddWidget(card, "Vip", Centred(kCentre, {260, 20}, {380, 50}));
    AddIcon(*panel.m_VipObject, Centred(kLeft, {24, 0}, {40, 40}), Icon::Star, kAccent);
    panel.m_RemainigBonusOutCurrencyLabel =
        AddLabel(*panel.m_VipObject, "Bonus", Inset(56, 0, 0, 0), "", {36, kAccent, kLeft});
    Button& getVip = AddButton(card, "GetVip", Centred(kCentre, {260, 20}, {300, 60}), Icon::Star, "VIP BONUS");
    panel.m_GetVipButton = getVip.Host();

    // Whole numbers keep the slider on full steps. It is 760 wide, so its ends are at -380 and
    // 380, and the minus and plus, 100 wide and centred at -470 and 470, each stand 40 clear of
    // it.
    Slider& slider = AddSlider(card, "Steps", Centred(kCentre, {0, -80}, {760, 60}));
    slider.WholeNumbers = true;
    slider.Changed.Connect(panel, &ExchangeViewController::OnSliderValueChanged);
    panel.m_ExchangeSlider = slider;
    Button& minus = AddButton(card, "Minus", Centred(kCentre, {-470, -80}, {100, 90}), Icon::Minus);
    minus.Clicked.Connect(panel, &ExchangeViewController::Decrease);
    panel.m_MinusButton = minus;
    Button& plus = AddButton(card, "Plus", Centred(kCentre, {470, -80}, {100, 90}), Icon::Plus);
    plus.Clicked.Connect(panel, &ExchangeViewController::Increase);
    panel.m_PlusButton = plus;

    Object& after = AddWidget(card, "After", Pinned(kBottomLeft, {60, 150}, {600, 110}));
    panel.m_RemainigBalanceRect = after;
    AddText(after, "Caption", Pinned(kLeft, {}, {200, 60}), "AFTER", {32, kDimText, kLeft});
    // The two signs stand 27 above and below the middle to match the two lines of the label beside
    // them. Gems are on top because the format set above writes {g} before {m}; a change of order
    // there must be made here too.
    AddIcon(after, Centred(kLeft, {230, 27}, {40, 40}), Icon::Gem, kGems);
    AddIcon(after, Centred(kLeft, {230, -27}, {40, 40}), Icon::Coin, kMoney);
    panel.m_ProfitLabel = AddLabel(after, "Balances", Inset(270, 0, 0, 0), "", {36, kText, kLeft});

    Button& exchange = AnswerEnterKey(
        AddButton(card, "Exchange", Pinned(kBottomRight, {-60, 40}, {420, 110}), Icon::Check, "EXCHANGE", kAccent));
    exchange.Clicked.Connect(panel, &ExchangeViewController::Exchange);
    panel.m_ExchangeButton = exchange;
    // The field gets a plain note here and not a button: nothing is connected to it, and it stands
    // at the foot of the card, left of Exchange.
    panel.m_GetGemButton =
        AddText(card, "NoGems", Pinned(kBottomLeft, {60, 60}, {600, 60}), "You have no gems.", {32, kDimText, kLeft})
            .Host();
    // Closing hides the page and does nothing else, so neither the menu nor the pause is touched
    // from here.
    AddBackButton(page.Host()).Clicked.Connect(page.Host(), &Object::SetActive, false);
    return page;
}

}  // namespace sample::ui
