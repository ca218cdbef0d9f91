/*
 * Runs the exchange panel: the player picks a number of steps, sees what they cost and yield, and
 * confirms. The slider feeds OnSliderValueChanged, which lets the processor turn steps into
 * amounts; Calculate then derives the totals and UpdateView writes them to the widgets. Changes of
 * either balance or of the VIP level enter through the wallet's events and take the same last two
 * steps. UpdateView moves the slider itself, so the two methods can call each other until the
 * chosen amount stops changing.
 */
#include "game/economy/exchange/exchange_view_controller.h"

#include <algorithm>

#include "engine/reflect/description.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/profile/profile_transaction.h"
#include "game/core/tools/strings_utility.h"
#include "game/economy/exchange/exchange_currency.h"

namespace game {
namespace {

using StringsUtility::FormatNumber;

// Panels may leave widgets unset, so this and Write skip an empty reference.
void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Write(const Ref<engine::Label>& label, std::string text) {
    if (label) label->Text = std::move(text);
}

std::string Replaced(std::string text, std::string_view token, std::string_view value) {
    // The search goes on behind the inserted value, so a value that contains the token cannot make
    // the loop endless.
    for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
        text.replace(at, token.size(), value);
    }
    return text;
}

}  // namespace

ENGINE_TYPE(ExchangeViewController);

void ExchangeViewController::Describe(Description<ExchangeViewController>& type) {
    type.Field("m_InCurrencyType", &ExchangeViewController::m_InCurrencyType)
        .Field("m_OutCurrencyType", &ExchangeViewController::m_OutCurrencyType)
        .Field("m_Processor", &ExchangeViewController::m_Processor)
        .Field("m_BalanceInCurrencyLabel", &ExchangeViewController::m_BalanceInCurrencyLabel)
        .Field("m_BalanceOutCurrencyLabel", &ExchangeViewController::m_BalanceOutCurrencyLabel)
        .Field("m_InCurrencyLabel", &ExchangeViewController::m_InCurrencyLabel)
        .Field("m_OutCurrencyLabel", &ExchangeViewController::m_OutCurrencyLabel)
        .Field("m_RemainigBalanceRect", &ExchangeViewController::m_RemainigBalanceRect)
        .Field("m_ProfitLabelFormat", &ExchangeViewController::m_ProfitLabelFormat)
        .Field("m_ProfitLabel", &ExchangeViewController::m_ProfitLabel)
        .Field("m_RemainigBonusOutCurrencyLabel", &ExchangeViewController::m_RemainigBonusOutCurrencyLabel)
        .Field("m_ExchangeSlider", &ExchangeViewController::m_ExchangeSlider)
        .Field("m_ExchangeButton", &ExchangeViewController::m_ExchangeButton)
        .Field("m_PlusButton", &ExchangeViewController::m_PlusButton)
        .Field("m_MinusButton", &ExchangeViewController::m_MinusButton)
        .Field("m_VipObject", &ExchangeViewController::m_VipObject)
        .Field("m_GetVipButton", &ExchangeViewController::m_GetVipButton)
        .Field("m_GetGemButton", &ExchangeViewController::m_GetGemButton)
        .Method("Increase", &ExchangeViewController::Increase)
        .Method("Decrease", &ExchangeViewController::Decrease)
        .Method("OnSliderValueChanged", &ExchangeViewController::OnSliderValueChanged)
        .Method("Exchange", &ExchangeViewController::Exchange);
}

void ExchangeViewController::OnEnable() {
    const Ref<PlayerInfoManager> wallet = PlayerInfoManager::Instance();
    wallet->AddOnValueChangedEvent(m_InCurrencyType, {this, &ExchangeViewController::OnInCurrencyChanged});
    wallet->AddOnValueChangedEvent(m_OutCurrencyType, {this, &ExchangeViewController::OnOutCurrencyChanged});
    wallet->AddOnValueChangedEvent(PlayerInfoType::VipLvL, {this, &ExchangeViewController::OnVipChanged});
    // The events report later changes, so the starting balances have to be read here before Reset
    // shows them.
    m_CurrentInCurrency = wallet->GetInfoValue(m_InCurrencyType);
    m_CurrentOutCurrency = wallet->GetInfoValue(m_OutCurrencyType);
    Reset();
}

void ExchangeViewController::OnDisable() {
    const Ref<PlayerInfoManager> wallet = PlayerInfoManager::instance;
    // The manager may already be gone when the panel is disabled, and then there is nothing to
    // unsubscribe from.
    if (!wallet) return;
    // These three removals must name the same types and handlers as the additions in OnEnable, or
    // a handler would stay registered for a disabled panel.
    wallet->RemoveOnValueChangedEvent(m_InCurrencyType, {this, &ExchangeViewController::OnInCurrencyChanged});
    wallet->RemoveOnValueChangedEvent(m_OutCurrencyType, {this, &ExchangeViewController::OnOutCurrencyChanged});
    wallet->RemoveOnValueChangedEvent(PlayerInfoType::VipLvL, {this, &ExchangeViewController::OnVipChanged});
}

void ExchangeViewController::Reset() {
    m_Processor->Reset();
    // Cleared before the slider moves: if the move is reported, OnSliderValueChanged finds 0 equal
    // to 0 and returns at once.
    m_InCurrency = m_OutCurrency = m_OutBonusCurrency = 0;
    if (m_ExchangeSlider) m_ExchangeSlider->SetValue(0);
    Calculate();
    UpdateView();
}

void ExchangeViewController::OnInCurrencyChanged(int value) {
    m_CurrentInCurrency = value;
    // The chosen amount may now exceed the balance. UpdateView then lowers the slider, and its
    // report brings the amount down.
    Calculate();
    UpdateView();
}

void ExchangeViewController::OnOutCurrencyChanged(int value) {
    m_CurrentOutCurrency = value;
    Calculate();
    UpdateView();
}

void ExchangeViewController::OnVipChanged() {
    Calculate();
    UpdateView();
}

// Needs the processor and m_InCurrency to be up to date. With balances of 50 and 1000, and 3 steps
// of 10 at a rate of 100, the cost is 30 and the yield 300, which leaves 20 and 1300.
void ExchangeViewController::Calculate() {
    m_OutCurrency = m_Processor->GetExchangeCurrency();
    // The bonus is kept apart: neither the remaining balance below nor the amount that Exchange
    // hands to the wallet includes it.
    m_OutBonusCurrency = PlayerInfoManager::Instance()->GetVipAmount(m_OutCurrencyType, m_OutCurrency);
    m_RemainingInCurrency = m_CurrentInCurrency - m_InCurrency;
    // Added in 64 bits, since two large amounts could overflow an int before ToInt converts the
    // sum.
    m_RemainingOutCurrency = engine::ToInt(std::int64_t{m_CurrentOutCurrency} + m_OutCurrency);
}

void ExchangeViewController::UpdateView() {
    if (m_ExchangeButton) m_ExchangeButton->Interactable = m_OutCurrency > 0;
    Show(m_RemainigBalanceRect, m_OutCurrency > 0);

    Write(m_BalanceInCurrencyLabel, FormatNumber(m_CurrentInCurrency));
    Write(m_BalanceOutCurrencyLabel, FormatNumber(m_CurrentOutCurrency));
    Write(m_InCurrencyLabel, FormatNumber(m_InCurrency));
    Write(m_OutCurrencyLabel, FormatNumber(m_OutCurrency));
    // {g} stands for the in-currency left after the exchange and {m} for the out-currency then
    // held. Formatted numbers hold no braces, so the second replacement cannot hit text put in by
    // the first.
    Write(m_ProfitLabel, Replaced(Replaced(m_ProfitLabelFormat, "{g}", FormatNumber(m_RemainingInCurrency)), "{m}",
                                  FormatNumber(m_RemainingOutCurrency)));
    Write(m_RemainigBonusOutCurrencyLabel, "+" + FormatNumber(m_OutBonusCurrency));

    const bool vip = PlayerInfoManager::VipLevel() >= 1;
    Show(m_GetVipButton, !vip);
    Show(m_VipObject, vip);
    if (m_RemainigBonusOutCurrencyLabel) m_RemainigBonusOutCurrencyLabel->Host().SetActive(vip);
    Show(m_GetGemButton, m_CurrentInCurrency < 1);

    // Refreshed before the slider is set up, because the slider's positions are counted in this
    // unit. The processor returns at least 1, so the divisions below cannot be by zero.
    m_StepCurrency = m_Processor->GetStepCurrency();
    if (m_ExchangeSlider) {
        // Whole steps the balance can pay for: 57 at 10 a step gives 5. A negative balance counts
        // as 0.
        const int steps = std::max(m_CurrentInCurrency, 0) / m_StepCurrency;
        m_ExchangeSlider->SetLimits(0, static_cast<float>(steps));
        // A choice of 30 at 10 a step puts the slider at 3; if the balance has dropped to 20, the
        // limit moves it to 2.
        m_ExchangeSlider->SetValue(static_cast<float>(std::min(m_InCurrency / m_StepCurrency, steps)));
        m_ExchangeSlider->Interactable = CanIncrease() || CanDecrease();
    }
    if (m_PlusButton) m_PlusButton->Interactable = CanIncrease();
    if (m_MinusButton) m_MinusButton->Interactable = CanDecrease();
}

void ExchangeViewController::OnSliderValueChanged(float value) {
    // The slider's value is a number of steps, so it is turned into currency first: 3 steps of 10
    // make 30. SetCurrency divides by the step again. The product is taken in 64 bits to avoid
    // overflow.
    m_Processor->SetCurrency(engine::ToInt(std::int64_t{m_StepCurrency} * engine::ToInt(value)));
    const int in = m_Processor->GetCurrency();
    // Ends the round trip with UpdateView, whose SetValue may lead back here with the same amount.
    if (in == m_InCurrency) return;
    m_InCurrency = in;
    Calculate();
    UpdateView();
}

// The slider counts steps, so one move of either button is one step.
void ExchangeViewController::Increase() {
    if (m_ExchangeSlider && CanIncrease()) m_ExchangeSlider->SetValue(m_ExchangeSlider->Value() + 1);
}

// Moves the slider and leaves the amounts alone; they follow when the new value reaches
// OnSliderValueChanged.
void ExchangeViewController::Decrease() {
    if (m_ExchangeSlider && CanDecrease()) m_ExchangeSlider->SetValue(m_ExchangeSlider->Value() - 1);
}

void ExchangeViewController::Exchange() {
    // Taking the in-currency tells the balance's listeners, which shrink the slider, so both amounts are copied first.
    const int in = m_InCurrency;
    const int out = m_OutCurrency;
    // Refuses when nothing is chosen, or when the balance no longer covers the cost.
    if (out <= 0 || in > m_CurrentInCurrency) return;
    const Ref<PlayerInfoManager> wallet = PlayerInfoManager::Instance();
    // Has to be a named local: it lives to the end of the method and so spans both wallet changes
    // and the Reset. A temporary would be gone before the first of them.
    const ProfileTransaction exchange;
    wallet->ChangeInfoValue(m_InCurrencyType, -in, false);
    wallet->ChangeInfoValue(m_OutCurrencyType, out, true);
    // Gems spent are recorded with the same negative sign as the wallet change; other
    // in-currencies are not recorded.
    if (m_InCurrencyType == PlayerInfoType::Gems) PlayerInfoManager::AddExchangedGems(-in);
    // Returns the choice to zero steps, so a second press finds no yield and stops at the check
    // above.
    Reset();
}

}  // namespace game
