/*
 * Shows a discounted gem offer and carries it through to a purchase or a refusal. OfferItem
 * remembers the item and opens the panel, Buy passes it to the shop, and both ways out end in
 * MissOut, which closes the panel and forgets the item.
 */
#include "game/quests/rewards/one_time_offer.h"

#include <fmt/format.h>

#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/economy/items/game_item.h"
#include "game/economy/shop/shop_manager.h"
#include "game/localization/localization_manager.h"
#include "game/player/stats/player_info_manager.h"

namespace game {
namespace {

constexpr int64_t kWhole = 100;  ///< percent

}  // namespace

ENGINE_TYPE(OneTimeOffer);

void OneTimeOffer::Describe(Description<OneTimeOffer>& type) {
    type.Field("priceText", &OneTimeOffer::priceText)
        .Field("discountText", &OneTimeOffer::discountText)
        .Field("itemImage", &OneTimeOffer::itemImage)
        .Field("discountPercentage", &OneTimeOffer::discountPercentage)
        .Field("panel", &OneTimeOffer::panel)
        .Method("Buy", &OneTimeOffer::Buy)
        .Method("MissOut", &OneTimeOffer::MissOut)
        .Method("EnablePanel", &OneTimeOffer::EnablePanel);
}

int OneTimeOffer::DiscountedPrice(const GameItem& item) const {
    // Multiplying before dividing keeps the fraction until the end, and the result is cut down: 30
    // percent off 15 gives 70 * 15 / 100 = 10. The 64-bit constant widens the product.
    return static_cast<int>((kWhole - discountPercentage) * item.ShopVariables.price / kWhole);
}

void OneTimeOffer::OfferItem(Ref<GameItem> item) {
    if (!item) return Log::Error("Trying to offer null item.");
    // Leaving here, or for lack of gems below, does not touch an offer that is already open.
    if (!item->ShopVariables.gemPrice || ShopManager::BoughtAlredy(*item)) return;
    const int price = DiscountedPrice(*item);
    if (PlayerInfoManager::Gems() < price) return;
    if (priceText) priceText->Text = std::to_string(price);
    if (discountText)
        discountText->Text =
            fmt::format(fmt::runtime(LocalizationManager::Translated("-{0}% OFF!")), discountPercentage);
    if (itemImage) itemImage->Sprite = item->ShopVariables.ItemIcon;
    currentItem = item;
    EnablePanel(true);
}

void OneTimeOffer::Buy() {
    if (!currentItem) return Log::Error("Try to buy null item");
    // The shop gets the percentage, not the price shown on the panel. The offer closes afterwards
    // whatever the outcome.
    ShopManager::Instance()->Buy(currentItem, discountPercentage);
    MissOut();
}

void OneTimeOffer::MissOut() {
    EnablePanel(false);
    currentItem = nullptr;
}

void OneTimeOffer::EnablePanel(bool value) {
    if (panel) panel->SetActive(value);
}

}  // namespace game
