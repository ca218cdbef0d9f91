#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class Button;
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace game {

/// A button that buys an item: its icon, its price in a currency, and how many come in a pack.
class BuyButtonView : public Component {
public:
    Ref<engine::Image> m_Icon;
    Ref<engine::Image> m_CurrencyIcon;
    Ref<engine::Label> m_StackLabel;
    Ref<engine::Label> m_PriceLabel;
    Ref<engine::Button> m_Button;

    void SetIcon(Ref<engine::Sprite> sprite);
    void SetPrice(std::string price);
    void SetPriceColor(Color color);
    void SetCurrencyIcon(Ref<engine::Sprite> sprite);
    void SetCurrencyColor(Color color);
    void SetStack(std::string stack);
    void SetActiveStack(bool active);

    static void Describe(Description<BuyButtonView>& type);
};

}  // namespace game
