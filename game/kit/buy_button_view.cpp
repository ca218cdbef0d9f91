/*
 * Pushes prepared values straight into the widgets of a buy button and keeps no copy of them, so
 * the setters may be called in any order and the last value wins. The setters dereference their
 * widget without a check, so its reference has to be assigned before the call.
 */
#include "game/kit/buy_button_view.h"

#include "engine/reflect/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

ENGINE_TYPE(BuyButtonView);

void BuyButtonView::Describe(Description<BuyButtonView>& type) {
    type.Field("m_Icon", &BuyButtonView::m_Icon)
        .Field("m_CurrencyIcon", &BuyButtonView::m_CurrencyIcon)
        .Field("m_StackLabel", &BuyButtonView::m_StackLabel)
        .Field("m_PriceLabel", &BuyButtonView::m_PriceLabel)
        .Field("m_Button", &BuyButtonView::m_Button);
}

void BuyButtonView::SetIcon(Ref<engine::Sprite> sprite) {
    m_Icon->Sprite = std::move(sprite);
}

void BuyButtonView::SetPrice(std::string price) {
    m_PriceLabel->Text = std::move(price);
}

void BuyButtonView::SetPriceColor(Color color) {
    m_PriceLabel->Color = color;
}

void BuyButtonView::SetCurrencyIcon(Ref<engine::Sprite> sprite) {
    m_CurrencyIcon->Sprite = std::move(sprite);
}

void BuyButtonView::SetCurrencyColor(Color color) {
    m_CurrencyIcon->Color = color;
}

void BuyButtonView::SetStack(std::string stack) {
    m_StackLabel->Text = std::move(stack);
}

// Switches the label's whole object and leaves its text alone, so showing and filling it are
// separate calls.
void BuyButtonView::SetActiveStack(bool active) {
    m_StackLabel->Host().SetActive(active);
}

}  // namespace game
