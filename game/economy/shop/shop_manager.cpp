#include "game/economy/shop/shop_manager.h"

#include "engine/reflect/description.h"
#include "engine/storage/preferences.h"
#include "engine/ui/sprite.h"
#include "game/core/profile/base_profile.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/loadout/stuff_manager.h"
#include "game/economy/shop/bought_items.h"
#include "game/economy/shop/dialogs/shop_dialog_panel.h"
#include "game/events/event_sink.h"
#include "game/player/stats/player_info_manager.h"
#include "game/player/superpowers/player_ability_manager.h"
#include "game/ui/hud/player_equipment_item_display.h"

namespace game {
namespace {

constexpr std::string_view GemsPrefix = "Gems";

struct Tables {
    BoughtItems BoughtItemsCoins{""};
    BoughtItems BoughtItemsGems{GemsPrefix};

    BoughtItems& Of(bool gems) { return gems ? BoughtItemsGems : BoughtItemsCoins; }
};

engine::RunState<Tables> tables;

}  // namespace

ENGINE_TYPE(ShopManager);
[[maybe_unused]] static const bool kProgressKept = BaseProfile::KeepsProgress([] { ShopManager::ClearBI(false); });

void ShopLinks::Describe(Description<ShopLinks>& type) {
    type.Field("Categories", &ShopLinks::Categories)
        .Field("DialogPanelPlaceholder", &ShopLinks::DialogPanelPlaceholder)
        .Field("DialogPanelPrefabs", &ShopLinks::DialogPanelPrefabs);
}

void ShopIcons::Describe(Description<ShopIcons>& type) {
    type.Field("LockedSlotSprite", &ShopIcons::LockedSlotSprite)
        .Field("Gems", &ShopIcons::Gems)
        .Field("GemColor", &ShopIcons::GemColor)
        .Field("Money", &ShopIcons::Money)
        .Field("MoneyColor", &ShopIcons::MoneyColor);
}

void ShopManager::Describe(Description<ShopManager>& type) {
    type.Field("ShowDebug", &ShopManager::ShowDebug)
        .Field("Links", &ShopManager::Links)
        .Field("ShopIcons", &ShopManager::ShopIcons)
        .Field("Ammobutton", &ShopManager::Ammobutton)
        .Field("BuyGemsPanel", &ShopManager::BuyGemsPanel)
        .Field("BuyMoneyPanel", &ShopManager::BuyMoneyPanel)
        .Method("Disable", &ShopManager::Disable);
}

void ShopManager::Init() {
    if (std::exchange(inited, true)) return;
    instance = this;
    LoadBI();
    ItemsManager::Instance()->Init();
    StuffManager::Instance()->Init();
    PlayerAbilityManager::LoadAbilities();
    PlayerAbilityManager::EnableEbilities();
}

void ShopManager::LoadBI() {
    tables->BoughtItemsCoins.Load();
    tables->BoughtItemsGems.Load();
}

void ShopManager::SaveBI() {
    const engine::Preferences::Batch batch;
    tables->BoughtItemsCoins.Save();
    tables->BoughtItemsGems.Save();
}

void ShopManager::ClearBI(bool coinsOnly) {
    tables->BoughtItemsCoins.Clear();
    if (!coinsOnly) tables->BoughtItemsGems.Clear();
}

bool ShopManager::HasBIValue(int ID, bool inGems) {
    return tables->Of(inGems).Counts.contains(ID);
}

int ShopManager::GetBIValue(int ID, bool inGems) {
    const auto& counts = tables->Of(inGems).Counts;
    const auto found = counts.find(ID);
    return found == counts.end() ? 0 : found->second;
}

void ShopManager::SetBIValue(int ID, int value, bool inGems) {
    tables->Of(inGems).Counts[ID] = value;
    SaveBI();
}

void ShopManager::DeleteFromBI(int ID, bool fromGems) {
    tables->Of(fromGems).Counts.erase(ID);
    SaveBI();
}

bool ShopManager::BoughtAlredy(int gameItemID) {
    const Ref<GameItem> item = ItemsManager::Instance()->GetItem(gameItemID);
    return item && BoughtAlredy(*item);
}

int ShopManager::AddToStock(const GameItem& item, int change) {
    const int count = engine::ToInt(static_cast<double>(OwnedCount(item)) + change);
    SetBIValue(item.ID, count, item.ShopVariables.gemPrice);
    PlayerEquipmentItemDisplay::CallEvent(item, count);
    return count;
}

bool ShopManager::ItemAvailableForBuy(const GameItem& item) {
    const game::ShopVariables& terms = item.ShopVariables;
    if (BoughtAlredy(item)) {
        const bool hasRoom = int64_t{OwnedCount(item)} + terms.PerStackAmount < terms.MaxAmount;
        return (terms.MaxAmount == 0 || (terms.MaxAmount > 1 && hasRoom)) && item.CanBeBought();
    }
    return terms.playerLvl <= PlayerInfoManager::Level() && terms.VipLvl <= PlayerInfoManager::VipLevel() &&
           item.CanBeBought();
}

bool ShopManager::ItemAvailableForEquip(const GameItem& item) {
    return BoughtAlredy(item) && !item.ShopVariables.InstantEquip && item.CanBeEquiped();
}

bool ShopManager::EnoughMoneyToBuyItem(const GameItem& item) {
    return item.ShopVariables.price <=
           (item.ShopVariables.gemPrice ? PlayerInfoManager::Gems() : PlayerInfoManager::Money());
}

void ShopManager::Buy(Ref<GameItem> item, int discount) {
    if (!BeginPurchase(item)) return;
    const bool inGems = item->ShopVariables.gemPrice;
    if (!EnoughMoneyToBuyItem(*item)) {
        if (const Ref<Object> offer = inGems ? BuyGemsPanel : BuyMoneyPanel) offer->SetActive(true);
        return;
    }

    const double price = item->ShopVariables.price;
    const int cost = engine::RoundToInt(price - price * discount / 100);
    PlayerInfoManager::Add(inGems ? PlayerInfoType::Gems : PlayerInfoType::Money, -cost);
    inGems ? PlayerInfoManager::AddSpendGems(-cost) : PlayerInfoManager::AddSpendMoney(-cost);
    CompletePurchase(*item);
}

void ShopManager::BuyByAds(Ref<GameItem> item) {
    if (BeginPurchase(item)) CompletePurchase(*item);
}

bool ShopManager::BeginPurchase(const Ref<GameItem>& item) const {
    if (!item) Log::Error("ShopManager: Buy fail!");
    if (item && ShowDebug) Log::Info("try buy item {0}", item->Host().Name());
    return static_cast<bool>(item);
}

void ShopManager::CompletePurchase(GameItem& item) {
    EventSink::Instance()->Event.GetShopEvent();
    EventSink::Instance()->Event.BuyItemEvent(item);
    Give(item, true);
}

void ShopManager::Give(GameItem& item, bool onBuy) {
    const game::ShopVariables& terms = item.ShopVariables;
    if (terms.MaxAmount == 1 && BoughtAlredy(item)) return;

    // The loadout must not be stored with an item that the tables lack.
    const engine::Preferences::Batch batch;
    int& count = tables->Of(terms.gemPrice).Counts[item.ID];
    count = engine::ToInt(static_cast<double>(count) + terms.PerStackAmount);
    if (terms.InstantEquip || StuffManager::CanEquipInstantly(item, onBuy)) Equip(item, true);
    item.OnBuy();
    SavePlayerInfo();
}

void ShopManager::Equip(GameItem& item, bool equipOnly) {
    StuffManager::Instance()->EquipItem(item, equipOnly);
}

void ShopManager::OpenDialogPanel(GameItem& item) {
    const auto panel = std::ranges::find_if(Links.DialogPanelPrefabs, [&](const Ref<ShopDialogPanel>& candidate) {
        return engine::Contains(candidate->DialogPanelTypes, item.Type);
    });
    if (panel == Links.DialogPanelPrefabs.end()) return;

    CloseDialogPanel();
    currDialogPanel = *panel;
    Links.DialogPanelPlaceholder->SetActive(true);
    currDialogPanel->Host().SetActive(true);
    UpdateDialogPanel(item);
}

void ShopManager::UpdateDialogPanel(Ref<GameItem> item) const {
    if (currDialogPanel) currDialogPanel->UpdatePanel(item);
}

void ShopManager::CloseDialogPanel() {
    if (!currDialogPanel) return;
    std::exchange(currDialogPanel, nullptr)->Host().SetActive(false);
    Links.DialogPanelPlaceholder->SetActive(false);
}

void ShopManager::SavePlayerInfo() const {
    if (ShowDebug) Log::Info("Saving player info");
    SaveBI();
}

}  // namespace game
