#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class Label;
}

namespace game {

class ExchangeConfig;

/// Writes an exchange's rate, such as "1 = 100" between the two currencies' icons.
class ExchangeRateView : public Component {
public:
    Ref<ExchangeConfig> m_Config;
    std::string m_GemIconId;
    std::string m_MoneyIconId;
    std::string m_Delimer = " ";
    Ref<engine::Label> m_Label;

    static void Describe(Description<ExchangeRateView>& type);

private:
    void OnEnable() override;
};

}  // namespace game
