#pragma once

#include "game/quests/rewards/buy_item_reward.h"
#include "game/quests/rewards/universal_reward.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class BonusInfoPrimitive;
class PaletteColor;

/// The panel that lists what a finished quest paid, while play waits.
class QwestCompleteViewController : public Component {
public:
    Ref<Object> m_ViewPanel;
    Ref<Object> m_RewardContent;  ///< holds the rows
    Ref<BonusInfoPrimitive> m_InfoPrimitiveMoneyObject;
    Ref<BonusInfoPrimitive> m_InfoPrimitiveGemObject;
    Ref<BonusInfoPrimitive> m_InfoPrimitiveItemObject;
    Ref<BonusInfoPrimitive> m_InfoPrimitiveEXPObject;
    Ref<BonusInfoPrimitive> m_InfoPrimitiveMessage;
    Ref<Object> m_BuyButton;
    Ref<engine::Image> m_ContinueButtonImage;
    Ref<PaletteColor> m_BrightButtonColor;  ///< on a reward
    Ref<PaletteColor> m_DimButtonColor;     ///< on an offer

    /// A gem price is worth this much money in an offer.
    static constexpr int kGemsToMoneyForVehicle = 500;
    static constexpr int kGemsToMoneyForWeapon = 2000;

    /// Shows the reward, unless it has nothing.
    void Show(UniversalReward reward);
    /// Offers the drawn item at its discounted price, when there is one.
    void ShowBuyItemPanel(std::string headerMessage, BuyItemReward& reward);
    /// The continue button.
    void Confirm();
    /// Pays the shown reward twice more for a rewarded video.
    void ClaimX2();
    void ActivatePanel(bool active);
    void ClearBuyButton();
    void Pause(bool pause);

    bool IsShown() const;

    /// What the offer asks for the item.
    static int OfferPrice(const GameItem& item, float discount, bool vehicle);

    static void Describe(Description<QwestCompleteViewController>& type);

private:
    void OnEnable() override;
    void OnFrame() override;

    void ClearRows();
    void AddRow(const BonusInfoPrimitive& sample, std::string text, Ref<engine::Sprite> icon = {});
    void AddRewardRows(const UniversalReward& reward);
    void Present();
    void PayTwiceMore();
    void BuyOffered();
    Routine ShowContinueLater(float seconds);

    bool timeWasFreezed = false;
    std::optional<UniversalReward> currentReward;
    BuyItemReward offered;
};

}  // namespace game
