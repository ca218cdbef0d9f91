#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace engine {
class Label;
}

namespace game {

class GameItem;
class PlayerEquipmentItemDisplay;

/// What an in-game offer gives.
enum class Reward { Bullet, Armor, HP, Money, Gem };

/// One offer that the in-game pop-up can show.
class ItemReward : public Component {
public:
    std::string DetailItem;
    int Value = 0;  ///< only shown
    Reward m_item = Reward::Bullet;

    static void Describe(Description<ItemReward>& type);
};

/// Every so often offers one thing for free, for a rewarded video, on a pop-up that closes again after a while.
class GetRewardInGame : public Component {
public:
    static constexpr int kMoney = 2000;
    static constexpr int kGems = 100;

    std::vector<Ref<ItemReward>> itemRewards;
    Ref<engine::Label> textDetail;
    Ref<Object> PopupItem;
    float timer = 0;  ///< game seconds to the next offer
    Ref<GameItem> ArmorItem;
    Ref<GameItem> HealthIteam;
    Ref<PlayerEquipmentItemDisplay> BAButton;
    Ref<PlayerEquipmentItemDisplay> HPButton;

    /// Draws the offer that the pop-up shows.
    void ChangeItem();
    void OnClickGetReward();
    void Item(Reward reward);
    void FreeItem(Ref<GameItem> Armor);

    Reward Offered() const { return m_itemreward; }

    static void Describe(Description<GetRewardInGame>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void HidePopup();
    void Claimed();

    Reward m_itemreward = Reward::Bullet;
};

}  // namespace game
