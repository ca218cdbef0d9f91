#pragma once

#include "game/core/bases/scene_instance.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class GameItem;

/// Offers one gem-priced item that the player lacks at a discount, once, when a task ends.
class OneTimeOffer : public Component, public SceneInstance<OneTimeOffer> {
public:
    Ref<engine::Label> priceText;
    Ref<engine::Label> discountText;
    Ref<engine::Image> itemImage;
    int discountPercentage = 0;
    Ref<Object> panel;

    /// Shows the offer, unless the item costs no gems, is owned already or is more than the player can pay.
    void OfferItem(Ref<GameItem> item);
    void Buy();
    void MissOut();
    void EnablePanel(bool value);

    /// The item's gem price less the discount.
    int DiscountedPrice(const GameItem& item) const;
    Ref<GameItem> CurrentItem() const { return currentItem; }

    static void Describe(Description<OneTimeOffer>& type);

private:
    void OnCreate() override { Register(); }

    Ref<GameItem> currentItem;
};

}  // namespace game
