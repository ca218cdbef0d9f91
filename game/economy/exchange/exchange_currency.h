#pragma once

#include "game/prelude.h"

namespace game {

class ExchangeConfig;

/// Works out how much an exchange of whole steps spends and yields.
class ExchangeCurrency : public Asset {
public:
    Ref<ExchangeConfig> m_Config;

    /// The in-currency that the chosen steps spend.
    int GetCurrency() const;
    /// Chooses as many whole steps as that much in-currency pays for.
    void SetCurrency(int value);
    void ProcessExchange();
    int GetExchangeCurrency() const { return m_OutCurrency; }
    int GetStepCurrency() const;
    void Reset();
    /// The steps that yield at least that much out-currency.
    int GetCurrencyForSpecificOutCurrencyNumber(int outCurrencyNumber) const;

    static void Describe(Description<ExchangeCurrency>& type);

private:
    int m_InnerCurrency = 0;  ///< steps chosen
    int m_OutCurrency = 0;
};

}  // namespace game
