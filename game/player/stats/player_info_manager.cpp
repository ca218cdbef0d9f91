/*
 * Holds the player's counters in memory, one InfoItem for each type, and writes them to the
 * profile from time to time. SetInfoValue and ChangeInfoValue clamp the new value and then go
 * through CallChangeEvents, which tells the listeners and stores the counter when a step is
 * reached or a transaction is open. The totals of received gems and money are raised by such
 * listeners, connected when the game or menu scene loads. Pausing, quitting, unloading one of
 * those scenes and opening the pause panel store everything. InitInfoDictionary has to come first,
 * because the other methods expect the items to exist.
 */
#include "game/player/stats/player_info_manager.h"

#include "engine/content/scenes.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/profile_transaction.h"
#include "game/events/game_screen.h"
#include "game/player/player_manager.h"
#include "game/weapons/holding/weapon_controller.h"

namespace game {
namespace {

using Counter = PlayerInfoType;

constexpr std::string_view kKeySuffix = "PlayerInfo";
constexpr std::string_view kGameScene = "Game";
constexpr std::string_view kMenuScene = "Menu";
constexpr float kMoneyVipPercent = 10;
constexpr float kExperienceVipPercent = 20;
// Money that has gained 999 since its last step is not stored on that account; at 1000 it is.
constexpr int kLargeSaveStep = 1000;

/// What a new game keeps.
constexpr Counter kNotClearedInfo[] = {
    Counter::AllReceivedGems,      Counter::TotalReceivedMoney,   Counter::TotalSpentMoney,
    Counter::TotalTimeInGame,      Counter::TotalSpentGems,       Counter::TotalTimeOnGameScene,
    Counter::TotalTimeOnMenuScene, Counter::TotalTimeOnShopScene,
};

/// The totals that count a balance's gains or losses, with their balance. A total is stored only together with its
/// balance, so that no kill leaves one of them changed without the other.
constexpr std::pair<Counter, Counter> kTallies[] = {
    {Counter::TotalReceivedMoney, Counter::Money}, {Counter::TotalSpentMoney, Counter::Money},
    {Counter::AllReceivedGems, Counter::Gems},     {Counter::TotalSpentGems, Counter::Gems},
    {Counter::TotalExchangedGems, Counter::Gems},
};

/// The counter itself, or the balance that a total counts.
Counter BalanceOf(Counter counter) {
    const auto tally = std::ranges::find(kTallies, counter, &std::pair<Counter, Counter>::first);
    return tally == std::end(kTallies) ? counter : tally->second;
}

std::string KeyOf(Counter counter) {
    // Money is stored under MoneyPlayerInfo, so renaming an enumerator would cut its counter off
    // from the values already stored.
    return engine::EnumName(counter).append(kKeySuffix);
}

}  // namespace

ENGINE_TYPE(PlayerInfoManager);
// The flag itself is not read: its initializer hands ClearPlayerInfo to the profile during static
// initialization. The function can therefore run while there is no manager, which is why it tests
// instance.
[[maybe_unused]] static const bool kProgressKept = BaseProfile::KeepsProgress(&PlayerInfoManager::ClearPlayerInfo);

PlayerInfoManager::InfoItem PlayerInfoManager::InfoItem::DefaultFor(PlayerInfoType infoType) {
    switch (infoType) {
        case Counter::Money:
            return {.maxValue = MoneyMaxValue, .vipMultipler = kMoneyVipPercent, .changeToSave = kLargeSaveStep};
        case Counter::Experience: return {.vipMultipler = kExperienceVipPercent, .changeToSave = kLargeSaveStep};
        // Value and lastSavedValue start out equal, so that the first level doesn't count as a
        // gain.
        case Counter::LvL: return {.minValue = 1, .maxValue = LevelMaxValue, .Value = 1, .lastSavedValue = 1};
        case Counter::VipLvL: return {.maxValue = VipLvLmaxValue};
        // The totals of spent and exchanged currency may run below zero, and a multiplier of 0
        // keeps the VIP bonus off them.
        case Counter::TotalSpentMoney:
            return {.minValue = -UniversalMaxValue, .vipMultipler = 0, .changeToSave = kLargeSaveStep};
        case Counter::TotalSpentGems:
        case Counter::TotalExchangedGems: return {.minValue = -UniversalMaxValue, .vipMultipler = 0};
        default: return {};
    }
}

void PlayerInfoManager::InfoItem::ChangeCurrentValue(int64_t amount) {
    // The sum is made in 64 bits, so that it can't overflow an int before the clamp.
    Value = static_cast<int>(std::clamp<int64_t>(Value + amount, minValue, maxValue));
    // Records the amount asked for, not what the limits let through: with a maximum of 100, adding
    // 10 to 95 gives 100 but records 10.
    lastValueChange = engine::ToInt(static_cast<double>(amount));
}

void PlayerInfoManager::OnCreate() {
    // When the registration is refused, nothing is connected and no counters are loaded.
    if (!RegisterForWholeRun()) return;
    engine::Scenes::Loaded().Add(this, &PlayerInfoManager::OnSceneLoaded);
    engine::Scenes::Unloaded().Add(this, &PlayerInfoManager::OnSceneUnloaded);
    InitInfoDictionary();
}

void PlayerInfoManager::OnAppPause(bool paused) {
    // A paused app can be ended by the system without a quit, so the counters are stored now.
    if (paused) SaveAllInfoValues();
}

void PlayerInfoManager::OnAppQuit() {
    // Putting the weapon away returns its rounds to the saved stock.
    if (const auto players = PlayerManager::instance; players && players->DefaultWeaponController) {
        players->DefaultWeaponController->Deinitialization();
    }
    SaveAllInfoValues();
}

void PlayerInfoManager::OnSceneLoaded(engine::Scene& scene) {
    if (scene.Name() != kGameScene && scene.Name() != kMenuScene) return;
    // Unloading clears these listeners, so each load of the two scenes connects them again.
    infoEvents[Counter::Gems].AddOnce(this, &PlayerInfoManager::SaveRecievedGems);
    infoEvents[Counter::Money].AddOnce(this, &PlayerInfoManager::AddReceivedMoney);
    if (const auto ui = GameScreen::instance)
        ui->PausePanelOpening().AddOnce(this, &PlayerInfoManager::SaveAllInfoValues);
}

void PlayerInfoManager::OnSceneUnloaded(const std::string& name) {
    if (name != kGameScene && name != kMenuScene) return;
    // This drops the listeners from AddOnValueChangedEvent as well, so whoever needs them in the
    // next scene has to add them again.
    for (auto& [counter, listeners] : infoEvents) listeners.Clear();
    SaveAllInfoValues();
}

void PlayerInfoManager::InitInfoDictionary() {
    const engine::Preferences::Batch batch;
    for (const Counter counter : engine::EnumValues<Counter>()) {
        // Replaces the whole item, so that a new game also forgets the last change and the last
        // step.
        InfoItem& item = InfoItems[counter] = InfoItem::DefaultFor(counter);
        // The default stands in where nothing is stored, and a stored value outside the limits is
        // pulled back: a level of 0 becomes 1.
        item.Value = std::clamp(BaseProfile::ResolveValue(KeyOf(counter), item.Value), item.minValue, item.maxValue);
    }
}

void PlayerInfoManager::ClearPlayerInfo() {
    const engine::Preferences::Batch batch;
    // The totals that a new game keeps may be ahead of their stored values.
    if (instance) instance->SaveAllInfoValues();
    for (const Counter counter : engine::EnumValues<Counter>()) {
        if (!engine::Contains(kNotClearedInfo, counter)) BaseProfile::ClearValue(KeyOf(counter));
    }
    // Has to follow the loop, which has just cleared the gems. The balance restarts at all the
    // gems ever received, so with 500 received and 300 spent a new game begins with 500.
    BaseProfile::StoreValue(BaseProfile::ResolveValue(KeyOf(Counter::AllReceivedGems), 0), KeyOf(Counter::Gems));
    // Memory must take over the cleared values, or the next full save would write the old ones
    // back.
    if (instance) instance->InitInfoDictionary();
}

void PlayerInfoManager::SetInfoValue(PlayerInfoType infoType, int value) {
    InfoItem& item = InfoItems.at(infoType);
    // Setting is done as a change, so that the limits and lastValueChange work as they do for a
    // gain: from 100 to 30 is a change of -70. The difference of two ints may not fit in an int,
    // hence the 64 bits.
    item.ChangeCurrentValue(int64_t{value} - item.Value);
    CallChangeEvents(infoType);
}

void PlayerInfoManager::ChangeInfoValue(PlayerInfoType infoType, int amount, bool useVipMultipler) {
    // In doubles, which hold every int exactly.
    const double bonus = useVipMultipler ? GetVipMult(infoType) * static_cast<double>(amount) / 100 : 0;
    // The bonus comes on top of the amount: at VIP level 1, 200 money earn 10 percent and add 220.
    InfoItems.at(infoType).ChangeCurrentValue(amount + engine::ToInt<int64_t>(bonus));
    CallChangeEvents(infoType);
}

float PlayerInfoManager::GetVipMult(PlayerInfoType infoType, int vipLevel) const {
    // A percentage that grows evenly with the level, so level 0 brings no bonus.
    return InfoItems.at(infoType).vipMultipler * static_cast<float>(vipLevel);
}

float PlayerInfoManager::GetVipMult(PlayerInfoType infoType) const {
    return GetVipMult(infoType, GetInfoValue(Counter::VipLvL));
}

int PlayerInfoManager::GetVipAmount(PlayerInfoType infoType, int amount) const {
    // The bonus alone, without the amount and without changing a counter: 20 for 200 money at VIP
    // level 1.
    return engine::ToInt(GetVipMult(infoType) * static_cast<float>(amount) / 100);
}

void PlayerInfoManager::AddOnValueChangedEvent(PlayerInfoType infoType, OnInfoValueChanged onValueChanged) {
    infoEvents[infoType].Add(std::move(onValueChanged));
}

void PlayerInfoManager::RemoveOnValueChangedEvent(PlayerInfoType infoType, const OnInfoValueChanged& onValueChanged) {
    infoEvents[infoType].Remove(onValueChanged);
}

void PlayerInfoManager::SaveAllInfoValues() {
    // Only the registered manager may write, so that another one can't replace the stored counters
    // with its own.
    if (instance != this) return;
    const engine::Preferences::Batch batch;
    for (const auto& [counter, item] : InfoItems) BaseProfile::StoreValue(item.Value, KeyOf(counter));
}

void PlayerInfoManager::CallChangeEvents(PlayerInfoType infoType) {
    // The balance, the totals that its listeners raise and whatever else they store land in one commit.
    const engine::Preferences::Batch batch;
    InfoItem& item = InfoItems.at(infoType);
    // A total has no step of its own: it is stored with its balance.
    const Counter balance = BalanceOf(infoType);
    // The gain is measured from the last step, so money that was stored at 5000 reaches its next
    // step at 6000.
    const bool stepped = balance == infoType && item.Value - item.lastSavedValue >= item.changeToSave;
    // Set before the listeners run, so that a change they make to the same counter is measured
    // from the new step.
    if (stepped) item.lastSavedValue = item.Value;
    // Must come before the store below: listeners such as AddReceivedMoney raise the totals here,
    // and those are stored along with the balance.
    infoEvents[infoType].Raise(item.Value);
    // A payment is stored with the record that it was paid, whatever the step.
    if (stepped || ProfileTransaction::IsOpen()) StoreWithTallies(balance);
}

void PlayerInfoManager::StoreWithTallies(PlayerInfoType balance) const {
    BaseProfile::StoreValue(GetInfoValue(balance), KeyOf(balance));
    // For Money this adds the received and the spent total; a counter without totals is stored
    // alone.
    for (const auto& [tally, counted] : kTallies) {
        if (counted == balance) BaseProfile::StoreValue(GetInfoValue(tally), KeyOf(tally));
    }
}

void PlayerInfoManager::SaveRecievedGems() {
    // Relies on running inside the gems' own event, while lastValueChange is still the change that
    // raised it. Spending is negative and isn't counted.
    if (const int change = InfoItems.at(Counter::Gems).lastValueChange; change > 0) {
        Add(Counter::AllReceivedGems, change);
    }
}

void PlayerInfoManager::AddReceivedMoney() {
    if (const int change = InfoItems.at(Counter::Money).lastValueChange; change >= 0) {
        Add(Counter::TotalReceivedMoney, change);
    }
}

}  // namespace game
