#pragma once

#include "game/prelude.h"

namespace game {

/// How many of the in-currency one exchange step spends, and how much of the out-currency it yields.
class ExchangeConfig : public Asset {
public:
    int currencyCount = 1;  ///< in-currency per step
    int rate = 1;           ///< out-currency per step

    int CurrencyMultiplier() const { return currencyCount; }
    int ExchangeRate() const { return rate; }

    static void Describe(Description<ExchangeConfig>& type);
};

}  // namespace game
