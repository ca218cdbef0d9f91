#pragma once

#include <map>
#include <string>

#include "game/core/bases/scene_instance.h"
#include "game/core/profile/player_counters.h"

namespace engine {
class Scene;
}

namespace game {

/// The player's wallet and progress counters, for the whole run.
///
/// A counter is written to the profile once it has risen by its save step, or at once inside a ProfileTransaction;
/// a total that counts a balance is written only with it. All are written when the app pauses or quits, when the
/// pause panel opens and when the game or the menu unloads.
class PlayerInfoManager : public Component, public SceneInstance<PlayerInfoManager, PlayerCounters> {
public:
    using OnInfoValueChanged = engine::Callback<int>;

    static constexpr int UniversalMaxValue = 1'000'000;
    static constexpr int MoneyMaxValue = 2'147'000'000;
    static constexpr int VipLvLmaxValue = 5;
    static constexpr int LevelMaxValue = 50;

    // clang-format off
    static int Money() { return Get(PlayerInfoType::Money); }
    static int Gems() { return Get(PlayerInfoType::Gems); }
    static int Rewards() { return Get(PlayerInfoType::Reward); }
    static int Experience() { return Get(PlayerInfoType::Experience); }
    static int Level() { return Get(PlayerInfoType::LvL); }
    static int VipLevel() { return Get(PlayerInfoType::VipLvL); }
    static int UpgradePoints() { return Get(PlayerInfoType::UpgradePoints); }
    static int AllRecievedGems() { return Get(PlayerInfoType::AllReceivedGems); }
    static int TotalReceivedMoney() { return Get(PlayerInfoType::TotalReceivedMoney); }
    static int TotalSpentMoney() { return Get(PlayerInfoType::TotalSpentMoney); }
    static int TotalSpentGems() { return Get(PlayerInfoType::TotalSpentGems); }
    static int TotalExchangedGems() { return Get(PlayerInfoType::TotalExchangedGems); }

    static void SetMoney(int value) { Set(PlayerInfoType::Money, value); }
    static void SetGems(int value) { Set(PlayerInfoType::Gems, value); }
    static void SetExperience(int value) { Set(PlayerInfoType::Experience, value); }
    static void SetLevel(int value) { Set(PlayerInfoType::LvL, value); }
    static void SetVipLevel(int value) { Set(PlayerInfoType::VipLvL, value); }
    static void SetUpgradePoints(int value) { Set(PlayerInfoType::UpgradePoints, value); }

    static void AddSpendMoney(int money) { Add(PlayerInfoType::TotalSpentMoney, money); }
    static void AddSpendGems(int gems) { Add(PlayerInfoType::TotalSpentGems, gems); }
    static void AddExchangedGems(int gems) { Add(PlayerInfoType::TotalExchangedGems, gems); }

    /// Any counter of the instance. Add takes no VIP bonus, and a negative amount spends.
    static int Get(PlayerInfoType infoType) { return Instance()->GetInfoValue(infoType); }
    static void Set(PlayerInfoType infoType, int value) { Instance()->SetInfoValue(infoType, value); }
    static void Add(PlayerInfoType infoType, int amount) { Instance()->ChangeInfoValue(infoType, amount, false); }
    // clang-format on

    /// Starts the counters anew, but for the all-time totals; every gem ever received comes back.
    static void ClearPlayerInfo();

    int GetInfoValue(PlayerInfoType infoType) const { return InfoItems.at(infoType).Value; }
    /// These clamp to the counter's limits and tell its listeners.
    void SetInfoValue(PlayerInfoType infoType, int value);
    void ChangeInfoValue(PlayerInfoType infoType, int amount, bool useVipMultipler) override;

    int GetMaxValue(PlayerInfoType infoType) const { return InfoItems.at(infoType).maxValue; }
    /// The percentage that gains grow by at a VIP level.
    float GetVipMult(PlayerInfoType infoType, int vipLevel) const;
    float GetVipMult(PlayerInfoType infoType) const;
    /// The VIP bonus alone.
    int GetVipAmount(PlayerInfoType infoType, int amount) const;

    /// Listeners hear the new value. All are dropped when the game or the menu unloads.
    void AddOnValueChangedEvent(PlayerInfoType infoType, OnInfoValueChanged onValueChanged);
    void RemoveOnValueChangedEvent(PlayerInfoType infoType, const OnInfoValueChanged& onValueChanged);

    void SaveAllInfoValues();

private:
    struct InfoItem {
        int minValue = 0;
        int maxValue = UniversalMaxValue;
        float vipMultipler = 1;  ///< percent for each VIP level
        int changeToSave = 1;
        int Value = 0;
        int lastSavedValue = 0;
        int lastValueChange = 0;

        static InfoItem DefaultFor(PlayerInfoType infoType);
        void ChangeCurrentValue(int64_t amount);
    };

    void OnCreate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    void OnSceneLoaded(engine::Scene& scene);
    void OnSceneUnloaded(const std::string& name);

    void InitInfoDictionary();
    void CallChangeEvents(PlayerInfoType infoType);
    void StoreWithTallies(PlayerInfoType balance) const;
    void SaveRecievedGems();
    void AddReceivedMoney();

    std::map<PlayerInfoType, InfoItem> InfoItems;
    std::map<PlayerInfoType, engine::Event<int>> infoEvents;
};

}  // namespace game
