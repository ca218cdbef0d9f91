#pragma once

#include <vector>

#include "game/core/bases/scene_instance.h"

namespace game {

class GameItem;

/// Draws the items that spontaneous quests reward and offer for sale, and the discount of such an offer.
class StartSpontaiousQuest : public Component {
public:
    std::vector<Ref<GameItem>> bunchOfWeaponRewards;
    std::vector<Ref<GameItem>> bunchOfVehicleRewards;
    float discountValue = 0.3f;  ///< the share of the shop price that an offer asks

    Ref<GameItem> rewardItemCar;
    Ref<GameItem> rewardItemWeapon;

    /// Throws "StartSpontaiousQuest is not initialized" when the scene has none.
    static Ref<StartSpontaiousQuest> Instance();

    void RandomiseTheRewards();
    /// One of them at random; one that the player owns gives way to the first that it does not, and none is left
    /// when the player owns them all.
    static Ref<GameItem> takeRandomItemFromArray(const std::vector<Ref<GameItem>>& array);

    static void Describe(Description<StartSpontaiousQuest>& type);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { RandomiseTheRewards(); }

    static inline Ref<StartSpontaiousQuest> instance;
};

}  // namespace game
