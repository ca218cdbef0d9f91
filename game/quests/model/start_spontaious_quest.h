#pragma once

#include <span>
#include <vector>

#include "game/core/bases/scene_instance.h"

namespace game {

class GameItem;

/// Chooses which of the spontaneous quest's branches this game offers, draws the items that it rewards, and summons
/// the car that it may ask for.
class StartSpontaiousQuest : public Component, public SceneInstance<StartSpontaiousQuest> {
public:
    float probability = 1;                              ///< per round of the timer; a negative one counts as 1
    float timeBeforQuestRun = 60;                       ///< seconds of a round
    std::vector<Ref<Object>> spontaneousQuestBranches;  ///< named as the quests that they are
    std::vector<Ref<GameItem>> bunchOfWeaponRewards;
    std::vector<Ref<GameItem>> bunchOfVehicleRewards;
    float discountValue = 0.3f;  ///< of the shop price, for the offer that ends the quest
    Ref<Object> timer;

    Ref<Object> spontaneousQuestBranche;  ///< empty: nothing is offered
    Ref<GameItem> rewardItemCar;
    Ref<GameItem> rewardItemWeapon;
    Ref<Object> questCar;
    float timerTime = 0;

    /// The draws of the offer and of the phone's rings, kept apart from the run's stream so that offering quests
    /// leaves the rest of the city's chance as it was.
    engine::RandomStream& Draws() { return draws_; }

    void RandomiseTheRewards();
    void SummonCar(Vec3 position);
    void HideTheCar();
    /// One at random, or the first that the player lacks when it owns that one; none when it owns them all.
    Ref<GameItem> takeRandomItemFromArray(std::span<const Ref<GameItem>> array);

    static void Describe(Description<StartSpontaiousQuest>& type);

private:
    static constexpr uint64_t kDrawSeed = 17;

    void OnCreate() override;

    engine::RandomStream draws_{kDrawSeed};
};

/// Rings the phone now and then, until a spontaneous quest has been offered, and then removes itself.
class questTimer : public Component {
public:
    float probability = 1;
    float timeBeforQuestRun = 0;
    float timerTime = 0;

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace game
