/*
 * Keeps one weapon and one car drawn from the configured lists for others to read through a static
 * instance. The instance is set on creation and the draw follows on start, so the reward fields
 * are empty in between.
 */
#include "game/quests/points/start_spontaious_quest.h"

#include <algorithm>

#include "engine/reflect/description.h"
#include "game/economy/items/game_item.h"
#include "game/economy/shop/shop_manager.h"

namespace game {

ENGINE_TYPE(StartSpontaiousQuest);

void StartSpontaiousQuest::Describe(Description<StartSpontaiousQuest>& type) {
    type.Field("bunchOfWeaponRewards", &StartSpontaiousQuest::bunchOfWeaponRewards)
        .Field("bunchOfVehicleRewards", &StartSpontaiousQuest::bunchOfVehicleRewards)
        .Field("discountValue", &StartSpontaiousQuest::discountValue);
}

Ref<StartSpontaiousQuest> StartSpontaiousQuest::Instance() {
    if (!instance) throw engine::Error("StartSpontaiousQuest is not initialized");
    return instance;
}

void StartSpontaiousQuest::RandomiseTheRewards() {
    rewardItemWeapon = takeRandomItemFromArray(bunchOfWeaponRewards);
    rewardItemCar = takeRandomItemFromArray(bunchOfVehicleRewards);
}

Ref<GameItem> StartSpontaiousQuest::takeRandomItemFromArray(const std::vector<Ref<GameItem>>& array) {
    if (array.empty()) return nullptr;
    // An empty entry counts as owned, so neither the draw nor the search below can return one.
    const auto owned = [](const Ref<GameItem>& item) { return !item || ShopManager::BoughtAlredy(*item); };
    if (const Ref<GameItem> drawn = Random().Pick(array); !owned(drawn)) return drawn;
    // The search follows list order: if the first two are owned, the third is returned whenever
    // the draw hits an owned one.
    const auto free = std::ranges::find_if_not(array, owned);
    return free == array.end() ? nullptr : *free;
}

}  // namespace game
