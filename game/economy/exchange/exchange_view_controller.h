#pragma once

#include <string>

#include "game/player/stats/player_info_manager.h"

namespace engine {
class Button;
class Label;
class Slider;
}  // namespace engine

namespace game {

class ExchangeCurrency;

/// The exchange panel: the player picks a number of whole steps of one currency and trades them for another, with
/// the VIP bonus on top.
class ExchangeViewController : public Component {
public:
    PlayerInfoType m_InCurrencyType = PlayerInfoType::Gems;
    PlayerInfoType m_OutCurrencyType = PlayerInfoType::Money;
    Ref<ExchangeCurrency> m_Processor;
    Ref<engine::Label> m_BalanceInCurrencyLabel;
    Ref<engine::Label> m_BalanceOutCurrencyLabel;
    Ref<engine::Label> m_InCurrencyLabel;
    Ref<engine::Label> m_OutCurrencyLabel;
    Ref<Object> m_RemainigBalanceRect;
    /// "{g}" and "{m}" become the balances left after the exchange; the other tokens are the text's icons.
    std::string m_ProfitLabelFormat = "{gem}  {g} {down}  {money}  {m} {up}";
    Ref<engine::Label> m_ProfitLabel;
    Ref<engine::Label> m_RemainigBonusOutCurrencyLabel;
    Ref<engine::Slider> m_ExchangeSlider;
    Ref<engine::Button> m_ExchangeButton;
    Ref<engine::Button> m_PlusButton;
    Ref<engine::Button> m_MinusButton;
    Ref<Object> m_VipObject;
    Ref<Object> m_GetVipButton;
    Ref<Object> m_GetGemButton;

    void Increase();
    void Decrease();
    void OnSliderValueChanged(float value);
    void Exchange();
    bool CanIncrease() const { return m_InCurrency + m_StepCurrency <= m_CurrentInCurrency; }
    bool CanDecrease() const { return m_InCurrency - m_StepCurrency >= 0; }
    void Reset();

    /// The out-currency that the chosen steps yield, without the VIP bonus.
    int OutCurrency() const { return m_OutCurrency; }
    int OutBonusCurrency() const { return m_OutBonusCurrency; }

    static void Describe(Description<ExchangeViewController>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInCurrencyChanged(int value);
    void OnOutCurrencyChanged(int value);
    void OnVipChanged();
    void Calculate();
    void UpdateView();

    int m_CurrentInCurrency = 0;
    int m_CurrentOutCurrency = 0;
    int m_InCurrency = 0;
    int m_OutCurrency = 0;
    int m_OutBonusCurrency = 0;
    int m_RemainingInCurrency = 0;
    int m_RemainingOutCurrency = 0;
    int m_StepCurrency = 1;
};

}  // namespace game
