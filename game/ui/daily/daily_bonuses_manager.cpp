/*
 * Keeps a ladder of daily rewards: finds today's step, draws the days, and pays a claim once
 * plainly or doubled by way of a rewarded video. Init loads the saved state and has to run before
 * OnStart, which settles today's step and opens the panel. currentBonusIndex is the stored step to
 * come, while todayBonusIndex stays put when a claim moves the other on. Index and time live in
 * the profile, the two claim flags in the preferences, from which the buttons are refreshed.
 * Selecting a day changes only the details on show.
 */
#include "game/ui/daily/daily_bonuses_manager.h"

#include "engine/reflect/description.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "game/core/bases/extension_methods.h"
#include "game/core/globals/time_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/profile_transaction.h"
#include "game/core/shell/constants.h"
#include "game/core/tools/strings_utility.h"
#include "game/economy/items/game_item.h"
#include "game/economy/shop/shop_manager.h"
#include "game/kit/bonus_info_primitive.h"
#include "game/kit/palette_color.h"
#include "game/player/stats/player_info_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/daily/daily_bonus_ui_button.h"
#include "game/ui/hud/top_center_bar.h"
#include "game/ui/rewards/reward_panel.h"
#include "game/ui/ui_game.h"

namespace game {
namespace {

using engine::Calendar;
using engine::DateTime;
using engine::Preferences;

constexpr float kWaveSeconds = 0.3f;
constexpr Color kClaimable = Color::White();
constexpr Color kClaimedGrey{106.0f / 255, 106.0f / 255, 106.0f / 255, 1};

/// The UTC moment at which today began where the player is.
int64_t StartOfToday() {
    const DateTime local = Calendar::LocalNow();
    const int64_t zone = local.Ticks - Calendar::UtcNow().Ticks;
    return local.DayNumber() * DateTime::kTicksPerDay - zone;
}

/// The tint goes to the button's face, where it has one apart from its object.
void SetClaimable(const Ref<Object>& claim, bool claimable) {
    if (!claim) return;
    const Ref<engine::Button> button = claim->Find<engine::Button>();
    if (button) button->Interactable = claimable;
    Ref<engine::Graphic> face = button ? button->Face : nullptr;
    if (!face) face = claim->Find<engine::Image>();
    if (face) face->Color = claimable ? kClaimable : kClaimedGrey;
}

}  // namespace

ENGINE_TYPE(DailyBonus);
ENGINE_TYPE(DailyBonusesManager);

void DailyBonus::Describe(Description<DailyBonus>& type) {
    type.Field("Icon", &DailyBonus::Icon)
        .Field("Money", &DailyBonus::Money)
        .Field("Gems", &DailyBonus::Gems)
        .Field("Item", &DailyBonus::Item)
        .Field("Reward", &DailyBonus::Reward);
}

void DailyBonusesManager::Describe(Description<DailyBonusesManager>& type) {
    type.Field("Bonuses", &DailyBonusesManager::Bonuses)
        .Field("m_ViewPanel", &DailyBonusesManager::m_ViewPanel)
        .Field("m_ButtonBonusContainer", &DailyBonusesManager::m_ButtonBonusContainer)
        .Field("m_BonusButtonObject", &DailyBonusesManager::m_BonusButtonObject)
        .Field("m_InfoPrimitiveMoneyObject", &DailyBonusesManager::m_InfoPrimitiveMoneyObject)
        .Field("m_InfoPrimitiveGemObject", &DailyBonusesManager::m_InfoPrimitiveGemObject)
        .Field("m_InfoPrimitiveItemObject", &DailyBonusesManager::m_InfoPrimitiveItemObject)
        .Field("m_InfoRewardContainer", &DailyBonusesManager::m_InfoRewardContainer)
        .Field("m_UnSelectColor", &DailyBonusesManager::m_UnSelectColor)
        .Field("m_SelectColor", &DailyBonusesManager::m_SelectColor)
        .Field("RewardPanel", &DailyBonusesManager::RewardPanel)
        .Field("closeBtn", &DailyBonusesManager::closeBtn)
        .Field("btnClaim", &DailyBonusesManager::btnClaim)
        .Field("btnClaimX2", &DailyBonusesManager::btnClaimX2)
        .Method("ProceedCurrentBonus", &DailyBonusesManager::ProceedCurrentBonus)
        .Method("ShowBonusesPanel", &DailyBonusesManager::ShowBonusesPanel)
        .Method("HideBonusesPanel", &DailyBonusesManager::HideBonusesPanel)
        .Method("SetUpCloseBtn", &DailyBonusesManager::SetUpCloseBtn);
}

// Later calls do nothing, so they cannot overwrite values changed since. A profile without stored
// values starts at step 0 with time 0.
void DailyBonusesManager::Init() {
    if (inited) return;
    currentBonusIndex = BaseProfile::ResolveValue(currentBonusIndexKey, 0);
    bonusReceivingTime = BaseProfile::ResolveValue<int64_t>(bonusReceivingTimeKey, 0);
    claimed = Preferences::GetInt(ClaimedKey) == 1;
    claimedX2 = Preferences::GetInt(ClaimedX2Key) == 1;
    inited = true;
}

// Judges by the time held in memory, so it needs Init first.
bool DailyBonusesManager::SomeBonusAvailable() const {
    return TimeManager::AnotherDay(bonusReceivingTime);
}

// The flags are cleared only when the manager first starts on a new day, so the day of the last claim decides, where
// one is stored.
bool DailyBonusesManager::ClaimedToday() {
    const bool claimedAny = Preferences::GetInt(ClaimedKey) == 1 || Preferences::GetInt(ClaimedX2Key) == 1;
    const std::optional<int64_t> claimedAt = BaseProfile::FindValue<int64_t>(bonusReceivingTimeKey);
    // No flag means no claim, whatever the time says; a flag without a stored time counts as a
    // claim. Only with both does the date decide.
    if (!claimedAny || !claimedAt) return claimedAny;
    return !TimeManager::AnotherDay(*claimedAt);
}

// A stored index outside the ladder, as after the designers shorten it, starts the ladder again.
void DailyBonusesManager::OnStart() {
    const int days = engine::Count(Bonuses);
    if (days == 0) return;
    if (currentBonusIndex < 0 || currentBonusIndex >= days) currentBonusIndex = 0;
    if (SomeBonusAvailable()) {
        todayBonusIndex = currentBonusIndex;
        // Memory and preferences are cleared together, because SetUpStateButtonGet loads the flags
        // from the preferences again and would bring back yesterday's.
        claimed = claimedX2 = false;
        Preferences::SetInt(ClaimedKey, 0);
        Preferences::SetInt(ClaimedX2Key, 0);
    } else if (claimed || claimedX2) {
        // A claim has already moved the stored step on, so today's is one behind it. On a ladder
        // of 7 days, a stored 3 means today is 2, and a stored 0 means the last day, 6.
        todayBonusIndex = currentBonusIndex == 0 ? days - 1 : currentBonusIndex - 1;
    } else {
        // Nothing has been claimed, so the stored step is still the one due.
        todayBonusIndex = currentBonusIndex;
    }
    ShowBonusesPanel();
}

// The list is built before the panel is switched on, so it never appears with the old days. An
// empty ladder returns before the pause, so the game is not stopped for nothing.
void DailyBonusesManager::ShowBonusesPanel() {
    if (Bonuses.empty()) return;
    if (const Ref<UIGame> game = UIGame::Instance()) game->Pause();
    GenerateBonusList();
    if (m_ViewPanel) m_ViewPanel->SetActive(true);
}

void DailyBonusesManager::HideBonusesPanel() {
    if (const Ref<UIGame> game = UIGame::Instance()) game->Resume();
    if (m_ViewPanel) m_ViewPanel->SetActive(false);
}

// Shows one close button, 1 for the main screen and 0 elsewhere, and remembers which, because
// Claim presses that one. A slot without an object is skipped.
void DailyBonusesManager::SetUpCloseBtn(bool isMainScreen) {
    currentIndexCloseBtn = isMainScreen ? 1 : 0;
    for (int i = 0; i < engine::Count(closeBtn); ++i) {
        if (const Ref<Object>& close = engine::At(closeBtn, i)) close->SetActive(i == currentIndexCloseBtn);
    }
}

void DailyBonusesManager::GenerateBonusList() {
    if (m_ButtonBonusContainer) DestroyChildrens(*m_ButtonBonusContainer);
    dailyBonusUIButtons.clear();
    // The selected button was among the children just destroyed, so the reference is dropped
    // before the new list is built.
    currentSelected = nullptr;
    if (!m_BonusButtonObject) return;
    for (int i = 0; i < engine::Count(Bonuses); ++i) {
        const DailyBonus& bonus = engine::At(Bonuses, i);
        auto& button = m_BonusButtonObject->Host().Clone(m_ButtonBonusContainer).Get<DailyBonusUIButton>();
        button.BonusID = i;
        button.m_Manager = this;
        button.SetIcon(bonus.Icon);
        button.TextReward(bonus.Reward);
        button.SetTextDay(i + 1);
        // With today at index 2, days 0 and 1 are past and show a checkmark in place of the icon,
        // day 2 is current, and later days are grey.
        const bool past = i < todayBonusIndex;
        button.SetIconBehavior(i <= todayBonusIndex);
        button.ActivateCheckMark(past);
        button.ActivateIcon(!past);
        button.SetStateDailyBones(past                   ? TypeDailyBonusDay::oldDay
                                  : i == todayBonusIndex ? TypeDailyBonusDay::currentDay
                                                         : TypeDailyBonusDay::newDay);
        // Each day starts hidden; the wave below, or the plain loop beside it, brings it into
        // view.
        button.ActivateHolder(false);
        dailyBonusUIButtons.push_back(button);
    }
    SetUpStateButtonGet();
    // The wave is run as a routine only while this object is active; otherwise the days are shown
    // at once, so they do not stay hidden.
    if (Host().IsActive()) {
        StartRoutine(ShowWave(dailyBonusUIButtons));
    } else {
        for (const Ref<DailyBonusUIButton>& button : dailyBonusUIButtons) button->ActivateHolder(true);
    }
    // The index has to lie within the ladder, which OnStart ensures before it opens the panel.
    SelectBonusUIButton(engine::At(dailyBonusUIButtons, todayBonusIndex));
}

// On real time, as the game rests while the panel is open.
Routine DailyBonusesManager::ShowWave(std::vector<Ref<DailyBonusUIButton>> buttons) {
    for (const Ref<DailyBonusUIButton>& button : buttons) {
        if (button) button->ActivateHolder(true);
        co_await engine::RealSeconds(kWaveSeconds);
    }
}

void DailyBonusesManager::SelectBonusUIButton(Ref<DailyBonusUIButton> button) {
    if (!button) return;
    // The old button is recoloured before the new one, so choosing the same button twice leaves it
    // in the selected colour.
    if (currentSelected && m_UnSelectColor) currentSelected->SetBgColor(m_UnSelectColor->color);
    if (m_SelectColor) button->SetBgColor(m_SelectColor->color);
    currentSelected = button;
    ShowBonusInfo(button->BonusID);
}

// Rebuilds the details from nothing, with a row only for what the day really pays: an amount of
// zero or a missing item gets none. The index comes from BonusID, which GenerateBonusList sets to
// the day's place.
void DailyBonusesManager::ShowBonusInfo(int index) {
    if (!m_InfoRewardContainer) return;
    DestroyChildrens(*m_InfoRewardContainer);
    const DailyBonus& bonus = engine::At(Bonuses, index);
    const auto addRow = [this](const Ref<BonusInfoPrimitive>& row) -> BonusInfoPrimitive& {
        return row->Host().Clone(m_InfoRewardContainer).Get<BonusInfoPrimitive>();
    };
    if (bonus.Money != 0 && m_InfoPrimitiveMoneyObject) {
        addRow(m_InfoPrimitiveMoneyObject).SetLabel(StringsUtility::FormatNumber(bonus.Money));
    }
    if (bonus.Gems != 0 && m_InfoPrimitiveGemObject) {
        addRow(m_InfoPrimitiveGemObject).SetLabel(StringsUtility::FormatNumber(bonus.Gems));
    }
    if (bonus.Item && m_InfoPrimitiveItemObject) {
        addRow(m_InfoPrimitiveItemObject).SetIcon(bonus.Item->ShopVariables.ItemIcon);
    }
}

// The two claims are separate, so taking one leaves the other button open. Reading the preferences
// here makes both buttons match what has been stored.
void DailyBonusesManager::SetUpStateButtonGet() {
    claimed = Preferences::GetInt(ClaimedKey) == 1;
    claimedX2 = Preferences::GetInt(ClaimedX2Key) == 1;
    SetClaimable(btnClaim, !claimed);
    SetClaimable(btnClaimX2, !claimedX2);
}

void DailyBonusesManager::ProceedCurrentBonus(bool claimx2) {
    if (Bonuses.empty()) return;
    if (claimx2) {
        // The doubled claim is paid in the callback, so nothing changes until the ads manager
        // calls it.
        AdsManager::Instance()->ShowRewardVideo({this, [this] { Claim(true); }}, Constants::RW_X2_REWARD_DAILY);
    } else {
        Claim(false);
    }
}

void DailyBonusesManager::Claim(bool doubled) {
    // The factor applies to the currencies alone; the item is given once either way.
    const int multiplier = doubled ? 2 : 1;
    {
        // The reward, the next day and the claim land together, before the reward is shown.
        const ProfileTransaction claim;
        ProceedBonus(Today(), multiplier);
        // Counted from today's step and not from the stored one, so a second claim on the same day
        // stores the same next step and skips none. On a ladder of 7 days, step 2 leads to 3 and
        // step 6 back to 0.
        currentBonusIndex = todayBonusIndex + 1 >= engine::Count(Bonuses) ? 0 : todayBonusIndex + 1;
        // The start of the local day is kept instead of the moment of the claim, so the hour of
        // claiming leaves no trace in the stored time.
        bonusReceivingTime = StartOfToday();
        BaseProfile::StoreValue(currentBonusIndex, currentBonusIndexKey);
        BaseProfile::StoreValue(bonusReceivingTime, bonusReceivingTimeKey);

        (doubled ? claimedX2 : claimed) = true;
        // The list can be shorter than the ladder, or empty if no buttons were built, so the place
        // is checked before the checkmark is set.
        if (todayBonusIndex < engine::Count(dailyBonusUIButtons)) {
            if (const Ref<DailyBonusUIButton>& today = engine::At(dailyBonusUIButtons, todayBonusIndex)) {
                today->ActivateCheckMark(true);
            }
        }
        if (const Ref<TopCenterBar> bar = TopCenterBar::instance) bar->SetData(TopCenterBar::TypeBar::Job);
        Preferences::SetInt(doubled ? ClaimedX2Key : ClaimedKey, 1);
    }

    // Called after the flag has been stored, since it reads the preferences; earlier, the claimed
    // button would stay open.
    SetUpStateButtonGet();
    // Closed first, so that play, which closing the panel resumes, rests again under the reward.
    if (currentIndexCloseBtn < engine::Count(closeBtn)) {
        if (const Ref<Object>& close = engine::At(closeBtn, currentIndexCloseBtn)) {
            // Pressing the visible button, instead of calling HideBonusesPanel, runs whatever is
            // wired to that button.
            if (const Ref<engine::Button> button = close->Find<engine::Button>()) button->Click();
        }
    }
    ShowReward(Today(), multiplier);
}

// The product is taken in 64 bits and then capped: twice 1,500,000,000 is 3,000,000,000, which is
// paid as 2,147,483,647. In 32 bits it would overflow before the cap could act.
void DailyBonusesManager::ProceedBonus(const DailyBonus& bonus, int times) const {
    PlayerInfoManager::Add(PlayerInfoType::Money,
                           static_cast<int>(std::min<int64_t>(int64_t{times} * bonus.Money, INT32_MAX)));
    PlayerInfoManager::Add(PlayerInfoType::Gems,
                           static_cast<int>(std::min<int64_t>(int64_t{times} * bonus.Gems, INT32_MAX)));
    if (bonus.Item) ShopManager::Instance()->Give(*bonus.Item, false);
}

// A day with both currencies shows its money, and a day with neither opens no panel.
void DailyBonusesManager::ShowReward(const DailyBonus& bonus, int multiplier) const {
    // The type is written with its namespace because the member of the same name hides it inside
    // this class.
    const Ref<game::RewardPanel> panel = RewardPanel ? RewardPanel->Find<game::RewardPanel>() : nullptr;
    if (!panel || (bonus.Money == 0 && bonus.Gems == 0)) return;
    if (bonus.Money != 0) {
        panel->Open(PanelType::None, RewardType::money, bonus.Money * multiplier);
    } else {
        panel->Open(PanelType::None, RewardType::gem, bonus.Gems * multiplier);
    }
}

}  // namespace game
