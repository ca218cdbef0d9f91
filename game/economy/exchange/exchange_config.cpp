/*
 * Registers the two numbers of an exchange step under the names reflection knows them by.
 */
#include "game/economy/exchange/exchange_config.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(ExchangeConfig);

void ExchangeConfig::Describe(Description<ExchangeConfig>& type) {
    type.Field("currencyCount", &ExchangeConfig::currencyCount).Field("rate", &ExchangeConfig::rate);
}

}  // namespace game
