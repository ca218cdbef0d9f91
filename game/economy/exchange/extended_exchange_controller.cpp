/*
 * Runs an exchange panel that opens with its slider already set to a wanted amount and can offer a
 * button that runs a caller's callback. The caller sets the target cost and the callback before
 * the panel is enabled, because enabling turns them into a slider position and a button state.
 * Slider moves then decide whether the button stays, and disabling wipes both inputs, so they must
 * be set again for the next opening.
 */
#include "game/economy/exchange/extended_exchange_controller.h"

#include <cmath>

#include "engine/reflect/description.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/economy/exchange/exchange_currency.h"

namespace game {

ENGINE_TYPE(ExtendedExchangeController);

void ExtendedExchangeController::Describe(Description<ExtendedExchangeController>& type) {
    type.Extends<ExchangeViewController>()
        .Field("m_ExtendedButton", &ExtendedExchangeController::m_ExtendedButton)
        .Field("m_targetCost", &ExtendedExchangeController::m_targetCost)
        .Field("m_showExtendedButton", &ExtendedExchangeController::m_showExtendedButton)
        .Method("DoOnExchangeEvent", &ExtendedExchangeController::DoOnExchangeEvent)
        .Method("OnExtendedSliderValueChanged", &ExtendedExchangeController::OnExtendedSliderValueChanged);
}

void ExtendedExchangeController::SetTargetCost(int targetCost) {
    // A cost below 1 is ignored and the earlier target stays.
    if (targetCost >= 1) m_targetCost = targetCost;
}

void ExtendedExchangeController::DoOnExchangeEvent() {
    if (onExchangeEvent) onExchangeEvent();
}

void ExtendedExchangeController::ShowExtendedButton(bool shown) {
    if (m_ExtendedButton) m_ExtendedButton->Host().SetActive(shown);
}

void ExtendedExchangeController::OnEnable() {
    ExchangeViewController::OnEnable();
    const int steps = m_Processor->GetCurrencyForSpecificOutCurrencyNumber(m_targetCost);
    // If the slider ends at 5 and the target needs 8 steps, the target is out of reach. The
    // callback is dropped here, which also keeps the button hidden at the end of this method.
    if (m_ExchangeSlider && m_ExchangeSlider->Maximum() < static_cast<float>(steps)) {
        onExchangeEvent = nullptr;
        ShowExtendedButton(false);
    } else if (m_ExchangeSlider) {
        // Stored before the slider moves, so a change handler run by SetValue compares with the
        // new target and not the last one.
        m_targetSliderValue = steps;
        m_ExchangeSlider->SetValue(static_cast<float>(steps));
    }
    if (onExchangeEvent) ShowExtendedButton(true);
}

void ExtendedExchangeController::OnExtendedSliderValueChanged(float value) {
    OnSliderValueChanged(value);
    // One step of slack is allowed: with a target of 8, values from 7 to 9 keep the button and 6
    // hides it. Moving back does not bring it back, since only OnEnable shows it.
    if (m_ExtendedButton && m_ExtendedButton->Host().IsActive() && std::abs(value - m_targetSliderValue) > 1) {
        ShowExtendedButton(false);
    }
}

void ExtendedExchangeController::OnDisable() {
    ExchangeViewController::OnDisable();
    m_targetCost = 0;
    onExchangeEvent = nullptr;
    ShowExtendedButton(false);
}

}  // namespace game
