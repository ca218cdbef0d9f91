/*
 * Fills and opens the panel for a finished quest, either with the reward it paid or with an offer
 * to buy an item. Both routes clear the old rows and the buy button, clone new rows from sample
 * primitives, and end in Present, which pauses play and activates the panel. Confirm undoes that
 * pause and closes the panel. The state shared between calls is currentReward, which ClaimX2
 * needs, offered, which the buy button acts on, and timeWasFreezed, which records that the panel
 * holds the pause.
 */
#include "game/quests/rewards/qwest_complete_view_controller.h"

#include "engine/reflect/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/globals/gameplay_utils.h"
#include "game/core/globals/point_sound_manager.h"
#include "game/core/profile/profile_transaction.h"
#include "game/core/tools/strings_utility.h"
#include "game/economy/items/game_item.h"
#include "game/economy/shop/shop_manager.h"
#include "game/kit/bonus_info_primitive.h"
#include "game/kit/palette_color.h"
#include "game/localization/localization_manager.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/quests/model/start_spontaious_quest.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/remote_config_control.h"

namespace game {

ENGINE_TYPE(QwestCompleteViewController);

void QwestCompleteViewController::Describe(Description<QwestCompleteViewController>& type) {
    // The string keys are separate from the C++ identifiers, so renaming a member leaves its key
    // as it was.
    type.Field("m_ViewPanel", &QwestCompleteViewController::m_ViewPanel)
        .Field("m_RewardContent", &QwestCompleteViewController::m_RewardContent)
        .Field("m_InfoPrimitiveMoneyObject", &QwestCompleteViewController::m_InfoPrimitiveMoneyObject)
        .Field("m_InfoPrimitiveGemObject", &QwestCompleteViewController::m_InfoPrimitiveGemObject)
        .Field("m_InfoPrimitiveItemObject", &QwestCompleteViewController::m_InfoPrimitiveItemObject)
        .Field("m_InfoPrimitiveEXPObject", &QwestCompleteViewController::m_InfoPrimitiveEXPObject)
        .Field("m_InfoPrimitiveMessage", &QwestCompleteViewController::m_InfoPrimitiveMessage)
        .Field("m_BuyButton", &QwestCompleteViewController::m_BuyButton)
        .Field("m_ContinueButtonImage", &QwestCompleteViewController::m_ContinueButtonImage)
        .Field("m_BrightButtonColor", &QwestCompleteViewController::m_BrightButtonColor)
        .Field("m_DimButtonColor", &QwestCompleteViewController::m_DimButtonColor)
        .Method("Confirm", &QwestCompleteViewController::Confirm)
        .Method("ClaimX2", &QwestCompleteViewController::ClaimX2);
}

bool QwestCompleteViewController::IsShown() const {
    return m_ViewPanel && m_ViewPanel->IsActive();
}

// A reward without any content returns before anything is touched, so a panel that is already open
// keeps its rows and its buy button. The rows are built from the reward before it is moved into
// currentReward, where ClaimX2 later looks for it.
void QwestCompleteViewController::Show(UniversalReward reward) {
    if (!reward.IsHaveReward()) return;
    if (m_ContinueButtonImage && m_BrightButtonColor) m_ContinueButtonImage->Color = m_BrightButtonColor->color;
    ClearBuyButton();
    ClearRows();
    AddRewardRows(reward);
    currentReward = std::move(reward);
    Present();
}

int QwestCompleteViewController::OfferPrice(const GameItem& item, float discount, bool vehicle) {
    // The discount is the share of the price that is still asked, not the share taken off.
    // Rounding comes before the change from gems to money: a vehicle at 9 gems with a discount of
    // 0.3 gives 2.7, rounded to 3, and so 3 * 500 = 1500 money. The product is formed in 64 bits
    // because a large gem price times 2000 could overflow an int.
    const int price = engine::RoundToInt(static_cast<double>(discount) * item.ShopVariables.price);
    if (!item.ShopVariables.gemPrice) return price;
    return engine::ToInt(int64_t{price} * (vehicle ? kGemsToMoneyForVehicle : kGemsToMoneyForWeapon));
}

namespace {

/// A message row is said in the player's language.
std::string Said(std::string_view text) {
    return LocalizationManager::Translated(text);
}

}  // namespace

// Without an item the call leaves the panel as it is. Otherwise it ends in one of three ways: the
// item is owned already, it can be bought, or the money falls short. Only the second fills offered
// and shows the buy button; a balance equal to the price is enough.
void QwestCompleteViewController::ShowBuyItemPanel(std::string headerMessage, BuyItemReward& reward) {
    const Ref<GameItem> item = reward.Item();
    if (!item) return;
    if (m_ContinueButtonImage && m_DimButtonColor) m_ContinueButtonImage->Color = m_DimButtonColor->color;
    // A later offer must not buy the earlier item too, nor its doubling pay the last reward again.
    ClearBuyButton();
    currentReward.reset();
    // The price is written into the caller's reward, and it has to be there before the copy into
    // offered below, since BuyOffered works from that copy.
    reward.price = OfferPrice(*item, StartSpontaiousQuest::Instance()->discountValue, reward.rewardIsACarNotAWeapon);

    ClearRows();
    AddRow(*m_InfoPrimitiveMessage, Said(headerMessage));
    AddRow(*m_InfoPrimitiveItemObject, item->Host().Name(), item->ShopVariables.ItemIcon);
    if (ShopManager::BoughtAlredy(*item)) {
        AddRow(*m_InfoPrimitiveMessage, Said("Looks like you have bought it already"));
    } else if (PlayerInfoManager::Money() >= reward.price) {
        AddRow(*m_InfoPrimitiveMessage,
               Said(fmt::format("The price is {}. Wanna buy it?", StringsUtility::FormatNumber(reward.price))));
        offered = reward;
        m_BuyButton->SetActive(true);
        m_BuyButton->Get<engine::Button>().Clicked.Add(this, &QwestCompleteViewController::BuyOffered);
    } else {
        AddRow(*m_InfoPrimitiveMessage, Said("You have not enough money, man!"));
    }
    Present();
}

void QwestCompleteViewController::BuyOffered() {
    offered.BuyItem();
    // The panel stays open after a purchase, so the button is hidden to keep a second click from
    // buying the item again.
    m_BuyButton->SetActive(false);
}

// The amounts include the VIP bonus: if GetVipAmount returns 20 for a reward of 100, the row shows
// 120. Zero amounts get no row, and neither do changes of faction relations, so a reward made only
// of those opens the panel with an empty list.
void QwestCompleteViewController::AddRewardRows(const UniversalReward& reward) {
    const PlayerInfoManager& info = *PlayerInfoManager::Instance();
    if (reward.MoneyReward > 0) {
        const PlayerInfoType currency = reward.RewardInGems ? PlayerInfoType::Gems : PlayerInfoType::Money;
        const int withBonus = reward.MoneyReward + info.GetVipAmount(currency, reward.MoneyReward);
        AddRow(reward.RewardInGems ? *m_InfoPrimitiveGemObject : *m_InfoPrimitiveMoneyObject,
               StringsUtility::FormatNumber(withBonus));
    }
    if (reward.ExperienceReward > 0) {
        const int withBonus =
            reward.ExperienceReward + info.GetVipAmount(PlayerInfoType::Experience, reward.ExperienceReward);
        AddRow(*m_InfoPrimitiveEXPObject, StringsUtility::FormatNumber(withBonus));
    }
    if (const Ref<GameItem> item = reward.Item()) {
        AddRow(*m_InfoPrimitiveItemObject, item->Host().Name(), item->ShopVariables.ItemIcon);
    }
}

void QwestCompleteViewController::ClearRows() {
    // Whatever sits under m_RewardContent is destroyed, so the sample primitives must be kept
    // outside it.
    for (const Ref<Object>& row : m_RewardContent->Children()) row->Destroy();
}

void QwestCompleteViewController::AddRow(const BonusInfoPrimitive& sample, std::string text, Ref<engine::Sprite> icon) {
    auto& row = sample.Host().Clone(m_RewardContent).Get<BonusInfoPrimitive>();
    // The clone is activated explicitly, which lets the sample itself stay inactive in the scene.
    row.Host().SetActive(true);
    row.SetLabel(std::move(text));
    if (icon) row.SetIcon(icon);
}

void QwestCompleteViewController::Present() {
    Pause(true);
    ActivatePanel(true);
    if (const Ref<PointSoundManager> sounds = PointSoundManager::instance) {
        const Ref<PlayerManager> players = PlayerManager::Instance();
        // Without a player the sound is played at the origin.
        const Vec3 where = players && players->Player ? players->Player->Host().Position() : Vec3{};
        sounds->PlaySoundAtPoint(where, TypeOfSound::GetAchievment);
    }
}

void QwestCompleteViewController::Confirm() {
    Pause(false);
    ActivatePanel(false);
}

void QwestCompleteViewController::ClaimX2() {
    // There is nothing to double before the first reward or while an offer is shown, because
    // ShowBuyItemPanel empties currentReward. Without an ads manager the click does nothing and
    // the panel stays open.
    if (!currentReward) return;
    if (const Ref<AdsManager> ads = AdsManager::instance) {
        ads->ShowRewardVideo({this, &QwestCompleteViewController::PayTwiceMore}, "RW_X2_COMPLETE_QUEST");
    }
}

void QwestCompleteViewController::PayTwiceMore() {
    // The completion paid once already, so the video triples the reward.
    const ProfileTransaction payment;
    currentReward->GiveReward();
    currentReward->GiveReward();
    Confirm();
}

void QwestCompleteViewController::ActivatePanel(bool active) {
    m_ViewPanel->SetActive(active);
}

void QwestCompleteViewController::ClearBuyButton() {
    if (!m_BuyButton) return;
    m_BuyButton->Get<engine::Button>().Clicked.Clear();
    m_BuyButton->SetActive(false);
}

// The flag says that this panel wants time stopped. Clearing it through the exchange before
// resuming means that a Confirm without an open pause does not resume a game that something else
// has paused.
void QwestCompleteViewController::Pause(bool pause) {
    if (pause) {
        if (!GameplayUtils::OnPause()) GameplayUtils::PauseGame();
        timeWasFreezed = true;
    } else if (std::exchange(timeWasFreezed, false)) {
        GameplayUtils::ResumeGame();
    }
}

void QwestCompleteViewController::OnFrame() {
    // Other code may resume the game while the panel is still up; this check pauses it again until
    // Confirm clears the flag.
    if (timeWasFreezed && !GameplayUtils::OnPause()) GameplayUtils::PauseGame();
}

// The continue button is hidden each time the component is enabled and comes back after the delay
// from the remote config, or after zero seconds when there is no remote config.
void QwestCompleteViewController::OnEnable() {
    if (!m_ContinueButtonImage) return;
    m_ContinueButtonImage->Host().SetActive(false);
    const Ref<RemoteConfigControl> remote = RemoteConfigControl::instance;
    StartRoutine(ShowContinueLater(remote ? static_cast<float>(remote->time_Delay_Continue_Complete_Mission) : 0));
}

Routine QwestCompleteViewController::ShowContinueLater(float seconds) {
    co_await engine::Seconds(seconds);
    m_ContinueButtonImage->Host().SetActive(true);
}

}  // namespace game
