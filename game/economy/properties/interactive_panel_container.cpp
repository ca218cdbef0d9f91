#include "game/economy/properties/interactive_panel_container.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/reflect/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/properties/date_master.h"
#include "game/economy/shop/shop_info_requirement_panel.h"
#include "game/economy/shop/shop_manager.h"
#include "game/npc/factions/factions_manager.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/ui/map/mark_for_property.h"

namespace game {
namespace {

/// The share of the police relation that counts as wanted stars.
constexpr float kHeatShare = 0.5f;

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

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
        .Field("DontHaveMoneyPanel", &InteractivePanelContainer::DontHaveMoneyPanel);
}

void InteractivePanelContainer::OnCreate() {
    _dateMaster = DateMaster::Instance();
}

void InteractivePanelContainer::OnFrame() {
    if (Remaining && Remaining->Host().IsActive()) CheckedTimeStatus();
}

void InteractivePanelContainer::SetValues(const GameItemProperty& gameItemProperty, Object& gameobject) {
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
    CurrentProperty = gameobject.Find<MarkForProperty>();

    if (const Ref<ShopManager> shops = ShopManager::Instance(); shops && PriceIcon) {
        const ShopIcons& icons = shops->ShopIcons;
        PriceIcon->Sprite = shop.gemPrice ? icons.Gems : icons.Money;
        PriceIcon->Color = shop.gemPrice ? icons.GemColor : icons.MoneyColor;
    }
    if (RequirementPanel) RequirementPanel->ShowItemRequirement(gameItemProperty, false);

    Remaining->Text.clear();
    _collectStatus = false;
    Show(PricePanel, !bought);
    if (TeleportButton) Show(TeleportButton->Host(), bought);
    Show(CheckedButton, bought);
    lastProperty = gameItemProperty;
    CheckedTimeStatus();
}

void InteractivePanelContainer::CheckedTimeStatus() {
    if (!_dateMaster) _dateMaster = DateMaster::Instance();
    const bool serverTime = _dateMaster && _dateMaster->DateTimeNow;
    Show(WaitingPanel, !serverTime);
    if (!serverTime) return;
    const std::optional<double> balance = _dateMaster->GetBalance(NameProperty->Text, Period->Text);
    if (!balance) return;

    const auto seconds = static_cast<std::int64_t>(*balance);
    Remaining->Text = fmt::format("{}:{}:{}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    if (*balance == 0) {
        if (!_collectStatus) Show(CheckedButton, true);
    } else {
        Show(CheckedButton, false);
        _collectStatus = false;
    }
    if (TeleportButton) TeleportButton->Interactable = CanTeleport();
}

bool InteractivePanelContainer::CanTeleport() {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    const Ref<Player> player = interactions ? interactions->Player() : nullptr;
    if (!player || !player->Host().IsActive() || interactions->inVehicle || player->IsFlying()) return false;
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const Ref<AnimationController> moves = players ? players->AnimationController : nullptr;
    if (!moves || !moves->AnimOnGround || moves->IsGettingInOrOut()) return false;
    const Ref<FactionsManager> factions = FactionsManager::instance;
    const float relation = factions ? factions->GetPlayerRelationsValue(Faction::Police) : 0;
    return engine::ToInt(std::abs(relation) * kHeatShare) <= 0;
}

}  // namespace game
