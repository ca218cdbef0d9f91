#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace game {

class BonusInfoPrimitive;
class DailyBonusUIButton;
class GameItem;
class PaletteColor;
class RewardPanel;

/// What one day of the daily reward pays.
struct DailyBonus {
    Ref<engine::Sprite> Icon;
    int Money = 0;
    int Gems = 0;
    Ref<GameItem> Item;  ///< may be empty
    std::string Reward;  ///< what the day's button says

    static void Describe(Description<DailyBonus>& type);
};

/// The daily reward: a ladder of days, one collected on each calendar day, which a rewarded video may double. Its
/// panel lists every day.
class DailyBonusesManager : public Component {
public:
    static constexpr std::string_view bonusReceivingTimeKey = "BonusReceiving";
    static constexpr std::string_view currentBonusIndexKey = "BonusIndex";
    static constexpr std::string_view ClaimedKey = "claimed";
    static constexpr std::string_view ClaimedX2Key = "claimedX2";

    std::vector<DailyBonus> Bonuses;
    Ref<Object> m_ViewPanel;
    Ref<Object> m_ButtonBonusContainer;
    Ref<DailyBonusUIButton> m_BonusButtonObject;
    Ref<BonusInfoPrimitive> m_InfoPrimitiveMoneyObject;
    Ref<BonusInfoPrimitive> m_InfoPrimitiveGemObject;
    Ref<BonusInfoPrimitive> m_InfoPrimitiveItemObject;
    Ref<Object> m_InfoRewardContainer;
    Ref<PaletteColor> m_UnSelectColor;
    Ref<PaletteColor> m_SelectColor;
    Ref<Object> RewardPanel;
    std::vector<Ref<Object>> closeBtn;  ///< in the menu, and over the HUD
    Ref<Object> btnClaim;
    Ref<Object> btnClaimX2;

    /// Whether a calendar day has begun since the last claim.
    bool SomeBonusAvailable() const;
    /// Whether today's bonus was claimed, plain or doubled, as the stored flags tell before any manager has started.
    static bool ClaimedToday();
    int TodayBonusIndex() const { return todayBonusIndex; }

    /// The plain claim, or the doubled one for a video.
    void ProceedCurrentBonus(bool claimx2);
    void ShowBonusesPanel();
    void HideBonusesPanel();
    void SetUpCloseBtn(bool isMainScreen);
    void SelectBonusUIButton(Ref<DailyBonusUIButton> button);

    static void Describe(Description<DailyBonusesManager>& type);

private:
    void OnCreate() override { Init(); }
    void OnStart() override;

    void Init();
    void GenerateBonusList();
    Routine ShowWave(std::vector<Ref<DailyBonusUIButton>> buttons);
    void ShowBonusInfo(int index);
    void SetUpStateButtonGet();
    void ProceedBonus(const DailyBonus& bonus, int times) const;
    void Claim(bool doubled);
    void ShowReward(const DailyBonus& bonus, int multiplier) const;
    const DailyBonus& Today() const { return engine::At(Bonuses, todayBonusIndex); }

    int currentBonusIndex = 0;
    int todayBonusIndex = 0;
    int64_t bonusReceivingTime = 0;
    bool claimed = false;
    bool claimedX2 = false;
    Ref<DailyBonusUIButton> currentSelected;
    int currentIndexCloseBtn = 0;
    std::vector<Ref<DailyBonusUIButton>> dailyBonusUIButtons;
    bool inited = false;
};

}  // namespace game
