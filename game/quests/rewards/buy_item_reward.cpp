/*
 * Sells the player the item that the spontaneous quests drew, for the price stored in the reward.
 * The item is looked up afresh on each call through the shared draw, so a new draw changes what is
 * sold.
 */
#include "game/quests/rewards/buy_item_reward.h"

#include "engine/reflect/description.h"
#include "game/core/profile/profile_transaction.h"
#include "game/economy/items/game_item.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/model/start_spontaious_quest.h"

namespace game {
namespace {

constexpr int kNoItem = -1;

}  // namespace

void BuyItemReward::Describe(Description<BuyItemReward>& type) {
    type.Field("isBuyRewardActive", &BuyItemReward::isBuyRewardActive)
        .Field("rewardIsACarNotAWeapon", &BuyItemReward::rewardIsACarNotAWeapon)
        .Field("price", &BuyItemReward::price);
}

int BuyItemReward::takeRewardId() const {
    const StartSpontaiousQuest& draws = *StartSpontaiousQuest::Instance();
    const Ref<GameItem> drawn = rewardIsACarNotAWeapon ? draws.rewardItemCar : draws.rewardItemWeapon;
    return drawn ? drawn->ID : kNoItem;
}

Ref<GameItem> BuyItemReward::Item() const {
    const Ref<ItemsManager> items = ItemsManager::Instance();
    const int id = takeRewardId();
    // The sentinel is tested before the lookup, so an undrawn reward gives no item instead of a
    // search for -1.
    return items && id != kNoItem ? items->GetItem(id) : nullptr;
}

void BuyItemReward::BuyItem() const {
    const Ref<GameItem> item = Item();
    // Money equal to the price is enough: 500 buys an item at 500 and leaves 0.
    if (!item || PlayerInfoManager::Money() < price) return;
    // Lives until the function returns, so the payment, the events and the handover all fall
    // within its scope.
    const ProfileTransaction purchase;
    PlayerInfoManager::SetMoney(PlayerInfoManager::Money() - price);
    if (const Ref<GameEventManager> quests = GameEventManager::instance) {
        quests->Event.GetShopEvent();
        quests->Event.BuyItemEvent(item);
    }
    ShopManager::Instance()->Give(*item, true);
}

}  // namespace game
