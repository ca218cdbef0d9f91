/*
 * Writes the exchange rate into a label each time the component is enabled. A config changed while
 * it stays enabled shows after the next enabling. Both the config and the label must be set by
 * then.
 */
#include "game/economy/exchange/exchange_rate_view.h"

#include "engine/reflect/description.h"
#include "engine/ui/label.h"
#include "game/core/tools/strings_utility.h"
#include "game/economy/exchange/exchange_config.h"

namespace game {

ENGINE_TYPE(ExchangeRateView);

void ExchangeRateView::Describe(Description<ExchangeRateView>& type) {
    type.Field("m_Config", &ExchangeRateView::m_Config)
        .Field("m_GemIconId", &ExchangeRateView::m_GemIconId)
        .Field("m_MoneyIconId", &ExchangeRateView::m_MoneyIconId)
        .Field("m_Delimer", &ExchangeRateView::m_Delimer)
        .Field("m_Label", &ExchangeRateView::m_Label);
}

void ExchangeRateView::OnEnable() {
    using StringsUtility::FormatNumber;
    std::string text;
    text.reserve(20);
    // With icons "A" and "B", a space as delimiter, a count of 1 and a rate of 100, the two lines
    // build "A 1 = B 100".
    text += m_GemIconId + m_Delimer + FormatNumber(m_Config->currencyCount) + m_Delimer + "=" + m_Delimer;
    text += m_MoneyIconId + m_Delimer + FormatNumber(m_Config->rate);
    m_Label->Text = std::move(text);
}

}  // namespace game
