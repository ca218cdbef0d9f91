#pragma once

#include "game/economy/exchange/exchange_view_controller.h"

namespace game {

/// An exchange panel opened for a missing amount: it starts at the steps that cover it, and offers a button that
/// carries on with what the amount was for.
class ExtendedExchangeController : public ExchangeViewController {
public:
    using ExtendedExchangeEvent = engine::Action;

    Ref<engine::Button> m_ExtendedButton;
    int m_targetCost = 0;
    bool m_showExtendedButton = false;
    int m_targetSliderValue = 0;
    ExtendedExchangeEvent onExchangeEvent;

    void SetTargetCost(int targetCost);
    void SetOnExchangeEvent(ExtendedExchangeEvent exchangeEvent) { onExchangeEvent = std::move(exchangeEvent); }
    void DoOnExchangeEvent();
    /// Hides the extended button once the slider leaves the target.
    void OnExtendedSliderValueChanged(float value);

    static void Describe(Description<ExtendedExchangeController>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowExtendedButton(bool shown);
};

}  // namespace game
