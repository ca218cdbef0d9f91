/*
 * Quest steps that need no marker on the map: repeating a stretch of a quest, waiting for a
 * purchase, and moving the player. Each begins its work in TaskStart and leaves through MoveOn,
 * either at once or from a later event. The purchase step may also hand out currency at its start,
 * and takes the same amount back when it finishes without success.
 */
#include "game/quests/tasks/other_tasks.h"

#include "engine/reflect/description.h"
#include "game/core/profile/profile_transaction.h"
#include "game/economy/items/game_item.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"

namespace game {

ENGINE_TYPE(CounterTask);
ENGINE_TYPE(BuyGameItemTask);
ENGINE_TYPE(TeleportPlayerToPositionTask);

void CounterTask::Describe(Description<CounterTask>& type) {
    type.Extends<BaseTask>()
        .Named("Game.GlobalComponent.Qwest.CounterTask")
        .Field("TaskChecksCount", &CounterTask::TaskChecksCount)
        .Field("ReturnTask", &CounterTask::ReturnTask);
}

void CounterTask::Init(Qwest& qwest) {
    BaseTask::Init(qwest);
    // The count spans one run of the quest, so it is cleared here. Clearing it in TaskStart, which
    // runs at every arrival, would keep it from ever passing 1.
    checkedCount = 0;
}

void CounterTask::TaskStart() {
    // The arrival is counted before the test: with TaskChecksCount at 3, two arrivals go back to
    // ReturnTask and the third moves on.
    if (++checkedCount >= TaskChecksCount) return MoveOn();
    BaseTask::TaskStart();
    CurrentQwest->MoveToTask(ReturnTask.lock());
}

void BuyGameItemTask::Describe(Description<BuyGameItemTask>& type) {
    type.Extends<BaseTask>()
        .Named("Game.GlobalComponent.Qwest.BuyGameItemTask")
        .Field("ItemID", &BuyGameItemTask::ItemID)
        .Field("AddMoneyBeforeStartTask", &BuyGameItemTask::AddMoneyBeforeStartTask)
        .Field("InGems", &BuyGameItemTask::InGems);
}

void BuyGameItemTask::TaskStart() {
    BaseTask::TaskStart();
    const Ref<ItemsManager> items = ItemsManager::Instance();
    targetItem = items ? items->GetItem(ItemID) : nullptr;
    // An item limited to one that is already bought ends the task here, before any currency is
    // granted.
    if (targetItem && ShopManager::BoughtAlredy(*targetItem) && targetItem->ShopVariables.MaxAmount == 1)
        return MoveOn();
    if (AddMoneyBeforeStartTask >= 1) {
        const ProfileTransaction grant;
        PlayerInfoManager::Add(InGems ? PlayerInfoType::Gems : PlayerInfoType::Money, AddMoneyBeforeStartTask);
    }
}

void BuyGameItemTask::BuyItemEvent(Ref<GameItem> item) {
    // Compares IDs, so it works even when the lookup in TaskStart found no item.
    if (item && item->ID == ItemID) MoveOn();
}

void BuyGameItemTask::Finished(bool onSucces) {
    BaseTask::Finished(onSucces);
    if (onSucces || AddMoneyBeforeStartTask < 1) return;
    const ProfileTransaction takenBack;
    if (InGems) {
        PlayerInfoManager::SetGems(PlayerInfoManager::Gems() - AddMoneyBeforeStartTask);
    } else {
        PlayerInfoManager::SetMoney(PlayerInfoManager::Money() - AddMoneyBeforeStartTask);
    }
}

void TeleportPlayerToPositionTask::Describe(Description<TeleportPlayerToPositionTask>& type) {
    type.Extends<BaseTask>()
        .Named("Game.GlobalComponent.Qwest.TeleportPlayerToPositionTask")
        .Field("targetPosition", &TeleportPlayerToPositionTask::targetPosition)
        .Field("targetRotarion", &TeleportPlayerToPositionTask::targetRotarion);
}

void TeleportPlayerToPositionTask::TaskStart() {
    BaseTask::TaskStart();
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (interactions && interactions->TeleportPlayerToPosition(targetPosition, targetRotarion)) MoveOn();
}

}  // namespace game
