/*
 * Picks one of two quest branches from the clock, draws the weapon and the car to be offered, and
 * lets a countdown decide when a quest is attempted. On creation StartSpontaiousQuest draws its
 * items, chooses the branch and prepares the values that questTimer copies when it starts, so it
 * must exist by then. The drawn items stay in two shared slots, one for weapons and one for cars,
 * which buy rewards read later.
 */
#include "game/quests/model/start_spontaious_quest.h"

#include <cmath>

#include "engine/reflect/description.h"
#include "game/core/pools/pool_manager.h"
#include "game/economy/items/game_item.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/quests/authoring/quest_nodes.h"
#include "game/quests/model/game_event_manager.h"

namespace game {

ENGINE_TYPE(StartSpontaiousQuest);
ENGINE_TYPE(questTimer);

namespace {

constexpr int kBranchCount = 2;  ///< the branches that the clock chooses between

}  // namespace

void StartSpontaiousQuest::Describe(Description<StartSpontaiousQuest>& type) {
    type.Named("Game.GlobalComponent.Qwest.StartSpontaiousQuest")
        .Field("probability", &StartSpontaiousQuest::probability)
        .Field("timeBeforQuestRun", &StartSpontaiousQuest::timeBeforQuestRun)
        .Field("spontaneousQuestBranches", &StartSpontaiousQuest::spontaneousQuestBranches)
        .Field("bunchOfWeaponRewards", &StartSpontaiousQuest::bunchOfWeaponRewards)
        .Field("bunchOfVehicleRewards", &StartSpontaiousQuest::bunchOfVehicleRewards)
        .Field("discountValue", &StartSpontaiousQuest::discountValue)
        .Field("timer", &StartSpontaiousQuest::timer);
}

void StartSpontaiousQuest::OnCreate() {
    Register();
    // No branch is chosen yet at this point, so this first draw fills both slots without looking
    // at any offers.
    RandomiseTheRewards();
    if (spontaneousQuestBranches.size() < kBranchCount) {
        Log::Error("The spontaneous quest needs {} branches and has {}; none is offered", kBranchCount,
                   spontaneousQuestBranches.size());
    } else {
        // Whole seconds modulo two give the index: at 7.9 s the floor is 7 and the second branch
        // is taken. Branches after the first two are not reached.
        const auto seconds = static_cast<int64_t>(std::floor(Time::Now()));
        spontaneousQuestBranche = spontaneousQuestBranches[seconds % kBranchCount];
    }
    timerTime = timeBeforQuestRun;
    if (probability < 0) probability = 1;
}

void StartSpontaiousQuest::RandomiseTheRewards() {
    if (!spontaneousQuestBranche) {
        rewardItemWeapon = takeRandomItemFromArray(bunchOfWeaponRewards);
        rewardItemCar = takeRandomItemFromArray(bunchOfVehicleRewards);
        return;
    }
    // Offers of the same kind write to the same slot, so the last draw is the one that counts.
    // Inactive children are searched too.
    for (const Ref<QuestNodeBuyItem>& offer :
         spontaneousQuestBranche->FindAllInChildren<QuestNodeBuyItem>(engine::Search::IncludeInactive)) {
        const bool car = offer->BuyItemReward.rewardIsACarNotAWeapon;
        Ref<GameItem>& drawn = car ? rewardItemCar : rewardItemWeapon;
        drawn = takeRandomItemFromArray(car ? bunchOfVehicleRewards : bunchOfWeaponRewards);
        if (drawn) continue;
        Log::Warning("Nothing is left to offer in the quest {}; no more spontaneous quests", offer->Host().Name());
        spontaneousQuestBranche = nullptr;
        return;
    }
}

Ref<GameItem> StartSpontaiousQuest::takeRandomItemFromArray(std::span<const Ref<GameItem>> array) {
    if (array.empty()) return nullptr;
    const Ref<GameItem> drawn = draws_.Pick(array);
    if (drawn && !ShopManager::BoughtAlredy(*drawn)) return drawn;
    // Reached when the draw is empty or owned. With A and B owned and C not, a draw of A ends at
    // C.
    for (const Ref<GameItem>& item : array) {
        if (item && !ShopManager::BoughtAlredy(*item)) return item;
    }
    return nullptr;
}

void StartSpontaiousQuest::SummonCar(Vec3 position) {
    // The earlier car goes back first, since questCar holds only one and overwriting it would lose
    // the reference needed to return it.
    HideTheCar();
    const Ref<GameItemVehicle> vehicle = rewardItemCar.As<GameItemVehicle>();
    if (!vehicle || !vehicle->VehiclePrefab) return;
    questCar = PoolManager::Instance()->GetFromPool(vehicle->VehiclePrefab, position);
}

void StartSpontaiousQuest::HideTheCar() {
    if (questCar) PoolManager::Instance()->ReturnToPool(std::exchange(questCar, nullptr));
}

void questTimer::OnStart() {
    const Ref<StartSpontaiousQuest> source = StartSpontaiousQuest::Instance();
    probability = source->probability;
    timeBeforQuestRun = source->timeBeforQuestRun;
    // A first round as long as the others; one that began at zero would ring at once.
    timerTime = source->timerTime;
}

void questTimer::OnFrame() {
    timerTime -= Time::Delta();
    if (timerTime >= 0) return;
    // The round restarts before the draw, so a failed attempt waits a full round again.
    timerTime = timeBeforQuestRun;
    const bool rings = StartSpontaiousQuest::Instance()->Draws().Value() <= probability;
    const Ref<GameEventManager> manager = GameEventManager::instance;
    // The order matters: the start is attempted only after the other tests pass, and the host is
    // destroyed only if it succeeds.
    if (rings && manager && !manager->TimeQwestActive() && manager->TryStartSpontaiousQuest()) Host().Destroy();
}

}  // namespace game
