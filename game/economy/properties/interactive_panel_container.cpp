/*
 * Fills the property panel and carries out its buttons. Tapping a mark fills the labels; from then
 * on a check on each frame, while the countdown label is active, updates the time left and the
 * collect button. The labels are also data: the name's text is the key of the stamp, and the
 * period's text is parsed for the countdown. Buying requests a first stamp, and collecting
 * requests the next one with the income as its payment. CurrentProperty tells whether the panel is
 * open, and the button handlers do nothing without it.
 */
#include "game/economy/properties/interactive_panel_container.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/reflect/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/actors/factions/factions_manager.h"
#include "game/core/profile/profile_transaction.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/properties/check_internet.h"
#include "game/economy/properties/data_master.h"
#include "game/economy/properties/date_master.h"
#include "game/economy/properties/mark_for_property.h"
#include "game/economy/shop/shop_info_requirement_panel.h"
#include "game/economy/shop/shop_manager.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"

namespace game {
namespace {

/// The share of the police relation that counts as wanted stars.
constexpr float kHeatShare = 0.5f;

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

engine::RunState<bool> teleportState;

}  // namespace

bool InteractivePanelContainer::TeleportState() {
    return *teleportState;
}

void InteractivePanelContainer::SetTeleportState(bool state) {
    *teleportState = state;
}

ENGINE_TYPE(InteractivePanelContainer);

void InteractivePanelContainer::Describe(engine::Description<InteractivePanelContainer>& type) {
    type.Field("Income", &InteractivePanelContainer::Income)
        .Field("Price", &InteractivePanelContainer::Price)
        .Field("Period", &InteractivePanelContainer::Period)
        .Field("Description", &InteractivePanelContainer::Description)
        .Field("NameProperty", &InteractivePanelContainer::NameProperty)
        .Field("Remaining", &InteractivePanelContainer::Remaining)
        .Field("CurrentProperty", &InteractivePanelContainer::CurrentProperty)
        .Field("PricePanel", &InteractivePanelContainer::PricePanel)
        .Field("CheckedButton", &InteractivePanelContainer::CheckedButton)
        .Field("TeleportButton", &InteractivePanelContainer::TeleportButton)
        .Field("InteractivePanelAnimator", &InteractivePanelContainer::InteractivePanelAnimator)
        .Field("WaitingPanel", &InteractivePanelContainer::WaitingPanel)
        .Field("ImageOfProperty", &InteractivePanelContainer::ImageOfProperty)
        .Field("RequirementPanel", &InteractivePanelContainer::RequirementPanel)
        .Field("PriceIcon", &InteractivePanelContainer::PriceIcon)
        .Field("DontHaveMoneyPanel", &InteractivePanelContainer::DontHaveMoneyPanel)
        .Method("Buy", &InteractivePanelContainer::Buy)
        .Method("SetMoney", &InteractivePanelContainer::SetMoney)
        .Method("Teleport", &InteractivePanelContainer::Teleport)
        .Method("CheckSetTrigger", &InteractivePanelContainer::CheckSetTrigger);
}

void InteractivePanelContainer::OnCreate() {
    // Either may still be missing at this point, so SetValues, CheckedTimeStatus and Buy look
    // again when they find theirs empty.
    _dateMaster = DateMaster::Instance();
    _dataMaster = DataMaster::Instance();
}

void InteractivePanelContainer::OnEnable() {
    if (const Ref<PlayerInfoManager> wallet = PlayerInfoManager::instance) {
        wallet->AddOnValueChangedEvent(PlayerInfoType::VipLvL, {this, &InteractivePanelContainer::VipChangeHandler});
    }
}

void InteractivePanelContainer::OnDisable() {
    if (const Ref<PlayerInfoManager> wallet = PlayerInfoManager::instance) {
        // Mirrors OnEnable with the same type, object and method, so that a disabled panel gets no
        // more VIP changes.
        wallet->RemoveOnValueChangedEvent(PlayerInfoType::VipLvL, {this, &InteractivePanelContainer::VipChangeHandler});
    }
}

void InteractivePanelContainer::VipChangeHandler(int) {
    // The requirements are redrawn for the property shown last. lastProperty is empty until the
    // first fill and stays set after the panel closes, unlike CurrentProperty.
    if (lastProperty && RequirementPanel) RequirementPanel->ShowItemRequirement(*lastProperty, false);
}

void InteractivePanelContainer::OnFrame() {
    if (Remaining && Remaining->Host().IsActive()) CheckedTimeStatus();
}

void InteractivePanelContainer::SetValues(const GameItemProperty& gameItemProperty, Object& gameobject) {
    if (!_dateMaster) _dateMaster = DateMaster::Instance();
    // The reply is handled by a routine, so the rest of the fill uses whatever time is known so
    // far, and the check on each frame picks up the new one.
    if (_dateMaster) _dateMaster->Fetch();
    Show(PricePanel, false);
    if (TeleportButton) Show(TeleportButton->Host(), false);
    Show(CheckedButton, false);
    const bool bought = ShopManager::BoughtAlredy(gameItemProperty);

    const ShopVariables& shop = gameItemProperty.ShopVariables;
    Income->Text = fmt::format("{}", gameItemProperty.Income);
    Price->Text = fmt::format("{}", shop.price);
    Period->Text = gameItemProperty.Period;
    Description->Text = shop.Description;
    NameProperty->Text = shop.Name;
    if (ImageOfProperty) ImageOfProperty->Sprite = shop.ItemIcon;
    // Keeps the mark itself rather than the item, since the network check and the teleport target
    // both come from it.
    CurrentProperty = gameobject.Find<MarkForProperty>();

    if (const Ref<ShopManager> shops = ShopManager::Instance(); shops && PriceIcon) {
        const ShopIcons& icons = shops->ShopIcons;
        PriceIcon->Sprite = shop.gemPrice ? icons.Gems : icons.Money;
        PriceIcon->Color = shop.gemPrice ? icons.GemColor : icons.MoneyColor;
    }
    if (RequirementPanel) RequirementPanel->ShowItemRequirement(gameItemProperty, false);

    // CheckedTimeStatus leaves this label alone when there is no stamp, so without clearing it the
    // previous property's countdown would remain.
    Remaining->Text.clear();
    // A collection made for the property shown before must not block this one.
    _collectStatus = false;
    Show(PricePanel, !bought);
    if (TeleportButton) Show(TeleportButton->Host(), bought);
    Show(CheckedButton, bought);
    lastProperty = gameItemProperty;
    // Must follow the labels, whose name and period it reads back, and the buttons, since it hides
    // the collect button again while a bought property's period is still running.
    CheckedTimeStatus();
}

void InteractivePanelContainer::CheckedTimeStatus() {
    if (!_dateMaster) _dateMaster = DateMaster::Instance();
    const bool serverTime = _dateMaster && _dateMaster->DateTimeNow;
    Show(WaitingPanel, !serverTime);
    if (!serverTime) return;
    const std::optional<double> balance = _dateMaster->GetBalance(NameProperty->Text, Period->Text);
    // Without a readable stamp, as before a purchase, the buttons stay as SetValues left them.
    if (!balance) return;

    const auto seconds = static_cast<std::int64_t>(*balance);
    // The fraction is cut off and the parts are not padded: 3725.9 seconds shows as 1:2:5.
    Remaining->Text = fmt::format("{}:{}:{}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    // Tests the balance before truncation: with 0.4 seconds left the label reads 0:0:0, but the
    // button stays hidden.
    if (*balance == 0) {
        // After a collection the old stamp still gives 0 until the new one is stored, and the flag
        // keeps the button hidden meanwhile.
        if (!_collectStatus) Show(CheckedButton, true);
    } else {
        Show(CheckedButton, false);
        // Time left means that a new period is running, so its end may be collected again.
        _collectStatus = false;
    }
    // Whether the player can be moved changes while the panel is open, so the button follows it on
    // each check.
    if (TeleportButton) TeleportButton->Interactable = CanTeleport();
}

bool InteractivePanelContainer::CheckInternet() {
    // With no property there is no panel to close, so only the device is asked. The qualifier is
    // needed because this method has the same name as the class.
    if (!CurrentProperty) return !game::CheckInternet::CheckInternetConnection();
    const bool online = CurrentProperty->ConnectInternet();
    // This empties CurrentProperty, which is why Buy and SetMoney call CheckInternet before they
    // look at the property.
    if (!online) SetDefaultValue();
    return online;
}

void InteractivePanelContainer::Buy() {
    if (!CheckInternet() || !CurrentProperty || !CurrentProperty->GameItemProperty) return;
    const Ref<GameItemProperty> property = CurrentProperty->GameItemProperty;
    if (!ShopManager::EnoughMoneyToBuyItem(*property)) {
        Show(DontHaveMoneyPanel, true);
        return;
    }
    ShopManager::Instance()->Buy(property, 0);
    // Ownership is checked afresh after the purchase call, so that one which did not go through
    // gets no stamp and leaves the price on show.
    if (!ShopManager::BoughtAlredy(*property)) return;
    // The income's first period runs from the purchase.
    if (!_dataMaster) _dataMaster = DataMaster::Instance();
    if (_dataMaster) _dataMaster->Stamp(NameProperty->Text);
    // The collect button is not touched here; CheckedTimeStatus shows it when the first period has
    // run out.
    Show(PricePanel, false);
    if (TeleportButton) Show(TeleportButton->Host(), true);
}

void InteractivePanelContainer::SetMoney() {
    if (!CheckInternet() || !CurrentProperty || !CurrentProperty->GameItemProperty) return;
    const std::optional<double> balance =
        _dateMaster ? _dateMaster->GetBalance(NameProperty->Text, Period->Text) : std::nullopt;
    // The flag stops a second press while the first request is still waiting. An empty balance
    // also differs from 0.0, so a missing stamp or clock refuses the collection as well.
    if (_collectStatus || balance != 0.0) return;
    _collectStatus = true;
    Show(CheckedButton, false);

    // Collecting starts the next period, so that reopening the panel cannot pay again at once. The income is paid
    // as that stamp is stored.
    const Ref<const GameItemProperty> property = CurrentProperty->GameItemProperty;
    if (!_dataMaster) {
        // Without a stamper there is no reply to wait for, so the income is paid at once in a
        // transaction of its own.
        const ProfileTransaction collected;
        return PayIncome(*property);
    }
    // Owned by the stamper: if it goes before the reply, neither the stamp nor the income lands.
    _dataMaster->Stamp(NameProperty->Text, {&*_dataMaster, [property] {
                                                // Uses the captured property, not CurrentProperty:
                                                // by the time the reply arrives the panel may be
                                                // closed or show another property.
                                                if (property) PayIncome(*property);
                                            }});
}

void InteractivePanelContainer::PayIncome(const GameItemProperty& property) {
    const auto total = [&](int balanceNow, int maximum) {
        // The sum is made in 64 bits and clamped before it is narrowed: 2000000000 + 500000000
        // with a maximum of 2100000000 gives 2100000000, where a 32-bit sum would overflow.
        return engine::ToInt(std::clamp<std::int64_t>(std::int64_t{balanceNow} + property.Income, 0, maximum));
    };
    const Ref<PlayerInfoManager> wallet = PlayerInfoManager::Instance();
    if (property.ShopVariables.gemPrice) {
        PlayerInfoManager::SetGems(total(PlayerInfoManager::Gems(), wallet->GetMaxValue(PlayerInfoType::Gems)));
    } else {
        PlayerInfoManager::SetMoney(total(PlayerInfoManager::Money(), wallet->GetMaxValue(PlayerInfoType::Money)));
    }
}

void InteractivePanelContainer::Teleport() {
    // Checked again on the press, because the button's state dates from the last
    // CheckedTimeStatus.
    if (!CurrentProperty || !CanTeleport()) return;
    if (PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(CurrentProperty->Host())) {
        // Set only when the move was accepted, so a refused one does not call up the black screen.
        SetTeleportState(true);
    }
}

void InteractivePanelContainer::SetDefaultValue() {
    if (InteractivePanelAnimator) {
        InteractivePanelAnimator->SetBool(kClosePanelState, true);
        InteractivePanelAnimator->SetBool(MarkForProperty::kOpenPanelState, false);
    }
    // A mark opens the panel only when this is empty, so leaving it set would keep the next tap
    // from reopening it.
    CurrentProperty = nullptr;
}

// Unlike SetDefaultValue, this leaves the animator's close flag alone and only withdraws the open
// one.
void InteractivePanelContainer::CheckSetTrigger() {
    if (!Host().IsActive() || !CurrentProperty) return;
    if (InteractivePanelAnimator) InteractivePanelAnimator->SetBool(MarkForProperty::kOpenPanelState, false);
    CurrentProperty = nullptr;
}

// A missing player, interactions manager or animation controller refuses the teleport, whereas a
// missing factions manager counts as a neutral relation.
bool InteractivePanelContainer::CanTeleport() {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    const Ref<Player> player = interactions ? interactions->Player() : nullptr;
    if (!player || !player->Host().IsActive() || interactions->inVehicle || player->IsFlying()) return false;
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const Ref<AnimationController> moves = players ? players->AnimationController : nullptr;
    if (!moves || !moves->AnimOnGround || moves->IsGettingInOrOut()) return false;
    const Ref<FactionsManager> factions = FactionsManager::instance;
    const float relation = factions ? factions->GetPlayerRelationsValue(Faction::Police) : 0;
    // Half the size of the relation must come to 0: a relation of -10 gives 5 and refuses, while 0
    // allows.
    return engine::ToInt(std::abs(relation) * kHeatShare) <= 0;
}

}  // namespace game
