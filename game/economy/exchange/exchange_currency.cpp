#include "game/economy/exchange/exchange_currency.h"

#include <algorithm>

#include "engine/reflect/description.h"
#include "game/economy/exchange/exchange_config.h"

namespace game {
namespace {

/// Step sizes below one would divide by zero; such a config exchanges one for one.
int AtLeastOne(int value) {
    return std::max(value, 1);
}

int Saturated(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

ENGINE_TYPE(ExchangeCurrency);

void ExchangeCurrency::Describe(Description<ExchangeCurrency>& type) {
    type.Field("m_Config", &ExchangeCurrency::m_Config);
}

int ExchangeCurrency::GetStepCurrency() const {
    return AtLeastOne(m_Config->currencyCount);
}

int ExchangeCurrency::GetCurrency() const {
    return Saturated(std::int64_t{GetStepCurrency()} * m_InnerCurrency);
}

void ExchangeCurrency::SetCurrency(int value) {
    m_InnerCurrency = value < 0 ? 0 : value / GetStepCurrency();
    ProcessExchange();
}

void ExchangeCurrency::ProcessExchange() {
    m_OutCurrency = Saturated(std::int64_t{m_Config->rate} * m_InnerCurrency);
}

void ExchangeCurrency::Reset() {
    m_InnerCurrency = m_OutCurrency = 0;
}

int ExchangeCurrency::GetCurrencyForSpecificOutCurrencyNumber(int outCurrencyNumber) const {
    if (outCurrencyNumber < 1) return 0;
    // The amount over the rate, rounded up: the steps that reach it.
    const std::int64_t rate = AtLeastOne(m_Config->rate);
    return Saturated((outCurrencyNumber + rate - 1) / rate);
}

}  // namespace game
