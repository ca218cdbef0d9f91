/*
 * Keeps the tables of owned items, sells and gives items through them, and drives the shop's
 * screen. Init loads the tables, starts the item and equipment code, and then indexes the screen's
 * entries by kind and category for the searches. A sale runs from Buy, which checks the funds and
 * takes the price, or from BuyByAds, to Give, which raises the count, equips where due and stores.
 * Give, Equip and SelectItem lead to UpdateInfo, which sets the buttons and panels anew from the
 * tables. Smaller changes of stock only mark the tables, and the end of the frame stores them.
 */
#include "game/economy/shop/shop_manager.h"

#include <cmath>

#include "engine/content/scenes.h"
#include "engine/reflect/description.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/profile_transaction.h"
#include "game/core/shell/constants.h"
#include "game/core/tools/strings_utility.h"
#include "game/economy/garage/garage_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/loadout/player_ability_manager.h"
#include "game/economy/loadout/stuff_manager.h"
#include "game/economy/outfit/skin_items.h"
#include "game/economy/preview/preview_manager.h"
#include "game/economy/shop/bought_items.h"
#include "game/economy/shop/dialogs/shop_dialog_panel.h"
#include "game/economy/shop/info/shop_info_panel_manager.h"
#include "game/economy/shop/sales_manager.h"
#include "game/economy/shop/shop_category.h"
#include "game/economy/shop/shop_info_requirement_panel.h"
#include "game/economy/shop/shop_item.h"
#include "game/events/event_sink.h"
#include "game/kit/buy_button_view.h"
#include "game/localization/localization_manager.h"
#include "game/player/skills/skill_controller.h"
#include "game/player/skills/unlock_skill_panel.h"
#include "game/player/stats/player_info_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/weapons/ammo/ammo_manager.h"
#include "game/weapons/weapon.h"
#include "game/world/respawn/object_respawner.h"

namespace game {
namespace {

constexpr std::string_view GemsPrefix = "Gems";
// The two colours differ in alpha alone: an unselected header keeps its graphic, but fully
// transparent.
constexpr Color kUnselectedCategory{1, 1, 1, 0};
constexpr Color kSelectedCategory{1, 1, 1, 1};

struct Tables {
    BoughtItems BoughtItemsCoins{""};
    BoughtItems BoughtItemsGems{GemsPrefix};
    /// Changes of stock wait for the end of the frame, so that a frame stores both tables once.
    bool changed = false;

    // An item's gemPrice flag picks its table, so reads and writes must use the same flag. A count
    // written under the other one would not be found by OwnedCount or BoughtAlredy.
    BoughtItems& Of(bool gems) { return gems ? BoughtItemsGems : BoughtItemsCoins; }
};

engine::RunState<Tables> tables;
engine::RunState<engine::Event<const GameItem&, int>> stockChanged;

// With a shop alive this only raises the flag, and OnLateFrame or OnDestroy does the storing. Ten
// changes in one frame thus cost one save.
void MarkChanged() {
    tables->changed = true;
    // Without a shop to store them at the frame's end, they are stored at once.
    if (!ShopManager::instance) ShopManager::SaveBI();
}

void Tint(const Component& component, Color color) {
    if (const Ref<engine::Graphic> graphic = component.Host().Find<engine::Graphic>()) graphic->Color = color;
}

}  // namespace

ENGINE_TYPE(ShopManager);
// Runs during static initialization and hands the profile a callback that empties both tables, as
// false stands for not only the coins.
[[maybe_unused]] static const bool kProgressKept = BaseProfile::KeepsProgress([] { ShopManager::ClearBI(false); });

void ShopLinks::Describe(Description<ShopLinks>& type) {
    type.Field("Categories", &ShopLinks::Categories)
        .Field("Elements", &ShopLinks::Elements)
        .Field("InfoPanelManager", &ShopLinks::InfoPanelManager)
        .Field("InfoRequirementPanel", &ShopLinks::InfoRequirementPanel)
        .Field("EquipButton", &ShopLinks::EquipButton)
        .Field("EquipButtonLabel", &ShopLinks::EquipButtonLabel)
        .Field("BuySelectedItemButton", &ShopLinks::BuySelectedItemButton)
        .Field("BuySelectedItemAmmoButton", &ShopLinks::BuySelectedItemAmmoButton)
        .Field("DialogPanelPlaceholder", &ShopLinks::DialogPanelPlaceholder)
        .Field("DialogPanelPrefabs", &ShopLinks::DialogPanelPrefabs)
        .Field("Background", &ShopLinks::Background)
        .Field("ResetVehicleButton", &ShopLinks::ResetVehicleButton);
}

void ShopIcons::Describe(Description<ShopIcons>& type) {
    type.Field("Money", &ShopIcons::Money)
        .Field("Gems", &ShopIcons::Gems)
        .Field("MoneyColor", &ShopIcons::MoneyColor)
        .Field("GemColor", &ShopIcons::GemColor)
        .Field("AvailablePriceColor", &ShopIcons::AvailablePriceColor)
        .Field("NotAvailablePriceColor", &ShopIcons::NotAvailablePriceColor)
        .Field("Equip", &ShopIcons::Equip)
        .Field("Unequip", &ShopIcons::Unequip)
        .Field("LockedSlotSprite", &ShopIcons::LockedSlotSprite);
}

// Equip is overloaded, so the cast picks the form without arguments, which acts on the selected
// item.
void ShopManager::Describe(Description<ShopManager>& type) {
    type.Field("ShowDebug", &ShopManager::ShowDebug)
        .Field("Links", &ShopManager::Links)
        .Field("ShopIcons", &ShopManager::ShopIcons)
        .Field("Ammobutton", &ShopManager::Ammobutton)
        .Field("BuyGemsPanel", &ShopManager::BuyGemsPanel)
        .Field("BuyMoneyPanel", &ShopManager::BuyMoneyPanel)
        .Field("BuyVipPanel", &ShopManager::BuyVipPanel)
        .Field("BuyLevelPanel", &ShopManager::BuyLevelPanel)
        .Field("skillController", &ShopManager::skillController)
        .Field("unlockSkillPanel", &ShopManager::unlockSkillPanel)
        .Field("previewSkill", &ShopManager::previewSkill)
        .Field("weaponCategories", &ShopManager::weaponCategories)
        .Field("clothesCategories", &ShopManager::clothesCategories)
        .Field("vehicleCategories", &ShopManager::vehicleCategories)
        .Field("AmmoCategories", &ShopManager::AmmoCategories)
        .Field("BodyArmorCategories", &ShopManager::BodyArmorCategories)
        .Field("HealthCategories", &ShopManager::HealthCategories)
        .Field("PointToOpenShop", &ShopManager::PointToOpenShop)
        .Field("currentTypeShop", &ShopManager::currentTypeShop)
        .Method("Enable", &ShopManager::Enable)
        .Method("Disable", &ShopManager::Disable)
        .Method("SetTypeShop", &ShopManager::SetTypeShop)
        .Method("SetOpenAllCategories", &ShopManager::SetOpenAllCategories)
        .Method("BuySelectedItem", &ShopManager::BuySelectedItem)
        .Method("BuyWeaponAmmoItem", &ShopManager::BuyWeaponAmmoItem)
        .Method("Equip", static_cast<void (ShopManager::*)()>(&ShopManager::Equip))
        .Method("CloseDialogPanel", &ShopManager::CloseDialogPanel)
        .Method("ActivateGemsPanel", &ShopManager::ActivateGemsPanel)
        .Method("ActivateMoneyPanel", &ShopManager::ActivateMoneyPanel)
        .Method("ActivateVipPanel", &ShopManager::ActivateVipPanel)
        .Method("ActivateLevelPanel", &ShopManager::ActivateLevelPanel)
        .Method("SetStatePointToOpenShop", &ShopManager::SetStatePointToOpenShop);
}

// OnCreate calls this, and other code may call it earlier. The flag is set before any work, so a
// second or nested call does nothing; otherwise FillShopStuff would list the entries twice.
void ShopManager::Init() {
    if (std::exchange(inited, true)) return;
    Register();
    LoadBI();
    // The preview room loads beside the game over a few frames, and hooks itself to the shop's opening and closing.
    engine::Scenes::LoadAdditive(engine::EnumName(Constants::Scenes::ShopRoom));
    ItemsManager::Instance()->Init();
    StuffManager::Instance()->Init();
    PlayerAbilityManager::LoadAbilities();
    PlayerAbilityManager::EnableEbilities();
    if (Links.InfoPanelManager) Links.InfoPanelManager->Init();
    if (const Ref<SalesManager> sales = SalesManager::Instance()) sales->Init();
    FillShopStuff();
    // The panels and the equip button speak the language chosen.
    LocalizationManager::OnLocalizationIsReady().Add(this, &ShopManager::UpdateInfo);
    for (const Ref<Object>& point : PointToOpenShop) point->SetActive(false);
}

// Builds the index that FindEntry, GetShopItem and the level and VIP queries walk. The kind comes
// from the category's own item, not from the entries, so a category must carry an item of the kind
// that it lists. Entries keep their order on the screen.
void ShopManager::FillShopStuff() {
    if (!Links.Categories) return;
    for (const Ref<Object>& child : Links.Categories->Children()) {
        const Ref<ShopCategory> category = child->Find<ShopCategory>();
        if (!category || !category->GameItem) continue;
        // Taken before the container is checked, so a category without a list still gets an empty
        // one and appears in GetShopCategores.
        std::vector<Ref<ShopItem>>& entries = ShopStuff[category->GameItem->Type][category];
        // A category's list is its container's viewport's content.
        if (!category->Container || category->Container->ChildCount() == 0) continue;
        const Object& viewport = category->Container->Child(0);
        if (viewport.ChildCount() == 0) continue;
        for (const Ref<Object>& entry : viewport.Child(0).Children()) {
            if (const Ref<ShopItem> item = entry->Find<ShopItem>()) entries.push_back(item);
        }
    }
}

void ShopManager::OnLateFrame() {
    if (tables->changed) SaveBI();
}

// Stores changes made after the last end of a frame, which would otherwise have no later frame to
// store them.
void ShopManager::OnDestroy() {
    if (tables->changed) SaveBI();
}

// The tables.

void ShopManager::LoadBI() {
    tables->BoughtItemsCoins.Load();
    tables->BoughtItemsGems.Load();
    tables->changed = false;
}

// The batch spans both saves, so the two tables are written as one group. Clearing the mark keeps
// the end of the frame from storing the same counts again.
void ShopManager::SaveBI() {
    const engine::Preferences::Batch batch;
    tables->BoughtItemsCoins.Save();
    tables->BoughtItemsGems.Save();
    tables->changed = false;
}

void ShopManager::ClearBI(bool coinsOnly) {
    tables->BoughtItemsCoins.Clear();
    if (!coinsOnly) tables->BoughtItemsGems.Clear();
}

// Asks for the key, not for a count above 0. An item set to 0 is still owned, and only
// DeleteFromBI or ClearBI takes it away.
bool ShopManager::HasBIValue(int ID, bool inGems) {
    return tables->Of(inGems).Counts.contains(ID);
}

// Looks up with find because the index operator would insert a 0, and the mere key would make the
// item count as bought.
int ShopManager::GetBIValue(int ID, bool inGems) {
    const auto& counts = tables->Of(inGems).Counts;
    const auto found = counts.find(ID);
    return found == counts.end() ? 0 : found->second;
}

void ShopManager::SetBIValue(int ID, int value, bool inGems) {
    tables->Of(inGems).Counts[ID] = value;
    MarkChanged();
}

// Differs from setting 0: without its key the item is no longer bought, so its level and VIP terms
// apply again in ItemAvailableForBuy.
void ShopManager::DeleteFromBI(int ID, bool fromGems) {
    tables->Of(fromGems).Counts.erase(ID);
    MarkChanged();
}

// An id that the registry does not know counts as not bought.
bool ShopManager::BoughtAlredy(int gameItemID) {
    const Ref<GameItem> item = ItemsManager::Instance()->GetItem(gameItemID);
    return item && BoughtAlredy(*item);
}

// An item that is not in its table starts from 0 and is owned afterwards, since SetBIValue inserts
// the key. Listeners are told after the table has changed, so they read the new count there too.
int ShopManager::AddToStock(const GameItem& item, int change) {
    // Summed in double, because two ints near their limit would overflow before ToInt could see
    // the result.
    const int count = engine::ToInt(static_cast<double>(OwnedCount(item)) + change);
    SetBIValue(item.ID, count, item.ShopVariables.gemPrice);
    stockChanged->Raise(item, count);
    return count;
}

engine::Event<const GameItem&, int>& ShopManager::OnStockChanged() {
    return *stockChanged;
}

// Buying.

int ShopManager::ShownPrice(const GameItem& item, double percent) {
    const double price = item.ShopVariables.price;
    return engine::ToInt(std::trunc(price - percent * price / 100));
}

// Works like ShownPrice up to the last step, which rounds: 15 at 10 percent is 13.5 and gives 14,
// while 25 at 10 percent is 22.5 and gives 22.
int ShopManager::ChargedPrice(const GameItem& item, double percent) {
    const double price = item.ShopVariables.price;
    // The default rounding mode takes halves to the even neighbour.
    return engine::ToInt(std::nearbyint(price + percent / -100 * price));
}

// The player's level and VIP level count only for the first purchase; an item already owned is
// judged by its limit instead. A MaxAmount of 0 means no limit, and 1 means that it is sold once.
// CanBeBought has a say in both cases.
bool ShopManager::ItemAvailableForBuy(const GameItem& item) {
    const game::ShopVariables& terms = item.ShopVariables;
    if (BoughtAlredy(item)) {
        // The new total must stay below the limit: with a limit of 10 and stacks of 3, owning 6
        // leaves room, as 9 < 10, but owning 7 does not. The 64-bit sum cannot overflow.
        const bool hasRoom = int64_t{OwnedCount(item)} + terms.PerStackAmount < terms.MaxAmount;
        return (terms.MaxAmount == 0 || (terms.MaxAmount > 1 && hasRoom)) && item.CanBeBought();
    }
    return terms.playerLvl <= PlayerInfoManager::Level() && terms.VipLvl <= PlayerInfoManager::VipLevel() &&
           item.CanBeBought();
}

// Items with InstantEquip are put on by Give, so the equip button is not offered for them.
bool ShopManager::ItemAvailableForEquip(const GameItem& item) {
    return BoughtAlredy(item) && !item.ShopVariables.InstantEquip && item.CanBeEquiped();
}

bool ShopManager::EnoughMoneyToBuyItem(const GameItem& item) {
    return EnoughMoneyToBuyItem(item, SalesManager::GetSale(item.ID));
}

// The item's gemPrice flag decides which balance is compared. A balance equal to the price is
// enough.
bool ShopManager::EnoughMoneyToBuyItem(const GameItem& item, double percent) {
    return ShownPrice(item, percent) <=
           (item.ShopVariables.gemPrice ? PlayerInfoManager::Gems() : PlayerInfoManager::Money());
}

// An item without an AdsPrice passes without any look at the connection.
bool ShopManager::RewardAdsBuyItem(const GameItem& item) {
    // Videos need the internet, which the game reaches only through its ads.
    return !item.ShopVariables.AdsPrice || AdsManager::CheckInternet();
}

// Each step can end the purchase before anything is changed: a missing item is logged, and a lack
// of funds opens the panel of the currency that is short. Only then does the transaction begin,
// which lasts to the end of the method and so covers CompletePurchase too.
void ShopManager::Buy(Ref<GameItem> item, int discount) {
    if (!BeginPurchase(item)) return;
    const bool inGems = item->ShopVariables.gemPrice;
    // The percentage is fixed here once, so that the check of the funds and the charge below work
    // from the same discount.
    const double percent = discount != 0 ? discount : SalesManager::GetSale(item->ID);
    if (!EnoughMoneyToBuyItem(*item, percent)) {
        inGems ? ActivateGemsPanel(true) : ActivateMoneyPanel(true);
        return;
    }

    // The charge, the item and the loadout land in the profile together, or none of them.
    const ProfileTransaction purchase;
    const int cost = ChargedPrice(*item, percent);
    // Add takes a change of the balance, hence the minus: a cost of 84 is passed as -84. The
    // totals of spending get the same negative number.
    PlayerInfoManager::Add(inGems ? PlayerInfoType::Gems : PlayerInfoType::Money, -cost);
    inGems ? PlayerInfoManager::AddSpendGems(-cost) : PlayerInfoManager::AddSpendMoney(-cost);
    CompletePurchase(*item);
}

void ShopManager::BuySelectedItem() {
    if (CurrentSelectedItem && CurrentSelectedItem->GameItem) Buy(CurrentSelectedItem->GameItem, 0);
}

void ShopManager::BuyWeaponAmmoItem() {
    if (CurrentSelectedAmmoItem && CurrentSelectedAmmoItem->GameItem) Buy(CurrentSelectedAmmoItem->GameItem, 0);
}

// Follows the path of Buy without funds or charge. The caller must have made sure that the video
// was watched, as nothing here asks.
void ShopManager::BuyByAds(Ref<GameItem> item) {
    if (!BeginPurchase(item)) return;
    const ProfileTransaction purchase;
    CompletePurchase(*item);
}

// The common start of both ways to buy. False means that there is no item, and the callers must
// then stop, because they dereference it next.
bool ShopManager::BeginPurchase(const Ref<GameItem>& item) const {
    if (!item) Log::Error("ShopManager: Buy fail!");
    if (item && ShowDebug) Log::Info("try buy item {0}", item->Host().Name());
    return static_cast<bool>(item);
}

// The events go out before Give, so a listener that reads the tables still sees the count from
// before the purchase.
void ShopManager::CompletePurchase(GameItem& item) {
    EventSink::Instance()->Event.GetShopEvent();
    EventSink::Instance()->Event.BuyItemEvent(item);
    Give(item, true);
}

// The id must belong to a weapon, since the result is dereferenced at once. A weapon already owned
// yields ammunition instead of a second copy, and in both cases it ends up equipped.
std::string ShopManager::GiveWeapon(int itemId) {
    GameItemWeapon& item = *ItemsManager::Instance()->GetItem(itemId).As<GameItemWeapon>();
    if (!GiveAmmoIfOwned(item)) Give(item, false);
    Equip(item, true);
    return item.ShopVariables.Name;
}

// Gives true for an owned weapon even when there is no ammunition manager or weapon to add for.
// The caller reads the answer as "do not give the weapon again", not as "ammunition was added".
bool ShopManager::GiveAmmoIfOwned(const GameItem& item) {
    const auto* weapon = dynamic_cast<const GameItemWeapon*>(&item);
    if (!weapon || !BoughtAlredy(item)) return false;
    if (const Ref<AmmoManager> ammo = AmmoManager::Instance(); ammo && weapon->Weapon) {
        ammo->AddAmmo(weapon->Weapon->AmmoType);
    }
    return true;
}

// The one place where a purchase, a free item or a gift enters the tables. It takes no money, so
// the charge must be made before it.
void ShopManager::Give(GameItem& item, bool onBuy) {
    const game::ShopVariables& terms = item.ShopVariables;
    // An item sold once is not counted twice, nor is OnBuy run for it again.
    if (terms.MaxAmount == 1 && BoughtAlredy(item)) return;

    // The loadout must not be stored with an item that the tables lack, nor a pack's contents without the pack.
    const ProfileTransaction given;
    // A first purchase inserts the key with 0 and then adds the stack, so 0 and a stack of 30 give
    // 30. This must come before Equip, whose UpdateInfo reads ownership from the tables.
    int& count = tables->Of(terms.gemPrice).Counts[item.ID];
    count = engine::ToInt(static_cast<double>(count) + terms.PerStackAmount);
    if (terms.InstantEquip || StuffManager::CanEquipInstantly(item, onBuy)) Equip(item, true);
    item.OnBuy();
    // Stored now and not at the end of the frame, so that the tables are saved while the
    // transaction is still open.
    SavePlayerInfo();
    UpdateInfo();
}

// Refreshes the screen after the loadout has changed, since the equip button's label depends on
// AlredyEquiped.
void ShopManager::Equip(GameItem& item, bool equipOnly) {
    StuffManager::Instance()->EquipItem(item, equipOnly);
    UpdateInfo();
}

// Passing false allows the item to be taken off as well; the gifts in Give and GiveWeapon pass
// true, so that they can only put it on.
void ShopManager::Equip() {
    if (CurrentSelectedItem && CurrentSelectedItem->GameItem) Equip(*CurrentSelectedItem->GameItem, false);
}

void ShopManager::SavePlayerInfo() const {
    if (ShowDebug) Log::Info("Saving player info");
    SaveBI();
}

// The screen.

void ShopManager::Enable() {
    ShopOpeningEvent.Raise(0);
    SetUpOpenShop();
    if (currentTypeShop == TypeShop::Ammo || currentTypeShop == TypeShop::Health ||
        currentTypeShop == TypeShop::BodyArmor)
        return;
    if (Links.Categories) {
        if (const Ref<ShopCategory> first = Links.Categories->FindInChildren<ShopCategory>()) ChangeCategory(*first);
    }
}

// Closes the dialog first, so listeners of the closing find none open. Hiding the rest of the
// screen is not done here.
void ShopManager::Disable() {
    CloseDialogPanel();
    ShopCloseningEvent.Raise();
}

// The single objects may be unset, but the three lists must not hold empty references, as their
// elements are used unchecked.
void ShopManager::TurnOffAllCategories() {
    for (const auto* list : {&weaponCategories, &clothesCategories, &vehicleCategories}) {
        for (const Ref<Object>& category : *list) category->SetActive(false);
    }
    for (const Ref<Object>& stock : {BodyArmorCategories, HealthCategories}) {
        if (stock) stock->SetActive(false);
    }
}

// Hides first and shows second, so a change of type leaves nothing of the previous lists behind.
// ALL means the three lists of headers, without the single stocks.
void ShopManager::SetUpOpenShop() {
    TurnOffAllCategories();
    const auto show = [](const std::vector<Ref<Object>>& list) {
        for (const Ref<Object>& category : list) category->SetActive(true);
    };
    const auto showOne = [](const Ref<Object>& object) {
        if (object) object->SetActive(true);
    };
    switch (currentTypeShop) {
        case TypeShop::Weapon: show(weaponCategories); break;
        case TypeShop::Clothes_Accessory: show(clothesCategories); break;
        case TypeShop::Vehicle: show(vehicleCategories); break;
        case TypeShop::Ammo: showOne(AmmoCategories); break;
        case TypeShop::Health: showOne(HealthCategories); break;
        case TypeShop::BodyArmor: showOne(BodyArmorCategories); break;
        case TypeShop::ALL:
            show(weaponCategories);
            show(clothesCategories);
            show(vehicleCategories);
            break;
    }
}

// The old category is closed before the new one is opened. In the other order, choosing the
// category that is already active would end with its list hidden.
void ShopManager::ChangeCategory(ShopCategory& category) {
    if (ActiveCategory) {
        if (ActiveCategory->Container) ActiveCategory->Container->SetActive(false);
        ActiveCategory->SetActivate(false);
        Tint(*ActiveCategory, kUnselectedCategory);
    }
    if (category.Container) category.Container->SetActive(true);
    ActiveCategory = category;
    category.SetActivate(true);
    Tint(category, kSelectedCategory);
}

// The entry must have an item. The order matters: the comparison needs the previous selection, and
// UpdateInfo at the end needs the new one together with its ammunition.
void ShopManager::SelectItem(ShopItem& entry) {
    const bool same = CurrentSelectedItem == Ref<ShopItem>(entry);
    if (CurrentSelectedItem) CurrentSelectedItem->SetActivate(false);
    CurrentSelectedItem = entry;
    entry.SetActivate(true);
    GameItem& item = *entry.GameItem;
    item.UpdateItem();
    // A selected skin clicked again shows the player's own.
    selected = !(same && selected && dynamic_cast<const GameItemSkin*>(&item));
    if (const auto preview = PreviewManager::instance) preview->ShowItem(item, !selected);

    // Cleared first, or the ammunition of the weapon selected before would stay on sale beside an
    // item that uses none.
    CurrentSelectedAmmoItem = nullptr;
    if (const auto* weapon = dynamic_cast<const GameItemWeapon*>(&item);
        weapon && weapon->Weapon && weapon->Weapon->AmmoType != AmmoTypes::None) {
        Ref<ShopCategory> category;
        const GameItem::Parameter parameter = weapon->Weapon->AmmoType;
        // Finds the ammunition entry whose parameter equals the weapon's ammunition type. With no
        // match the selection stays null, and UpdateInfo hides the ammunition button.
        GetShopItemByType<GameItemAmmo>(ItemsTypes::PatronContainer, {&parameter, 1}, category,
                                        CurrentSelectedAmmoItem);
    }
    if (ShowDebug) Log::Info("item selected {0}", item.Host().Name());

    // A free item is given by the click itself, as long as it is available. Give then refreshes
    // the screen on its own, so the else branch is needed only when nothing is given.
    if (item.ShopVariables.price == 0 && ItemAvailableForBuy(item)) {
        Give(item, false);
    } else {
        UpdateInfo();
    }
}

// Works from the current selection alone, so it can be called after any change, and is also run
// when the language is ready. With nothing selected, it hides the vehicle reset button and leaves
// the rest as it is.
void ShopManager::UpdateInfo() {
    if (Links.ResetVehicleButton) Links.ResetVehicleButton->SetActive(false);
    if (!CurrentSelectedItem || !CurrentSelectedItem->GameItem) return;
    const GameItem& item = *CurrentSelectedItem->GameItem;
    const bool available = ItemAvailableForBuy(item);
    const bool equipped = StuffManager::AlredyEquiped(item);
    const bool equipable = ItemAvailableForEquip(item);

    if (Links.BuySelectedItemButton) ManageBuyButton(*Links.BuySelectedItemButton, item);
    if (Links.BuySelectedItemAmmoButton) {
        const Ref<GameItem> ammo = CurrentSelectedAmmoItem ? CurrentSelectedAmmoItem->GameItem : Ref<GameItem>();
        // Ammunition is offered only to a player who owns the weapon, and only while there is room
        // for another stack.
        if (ammo && ItemAvailableForBuy(*ammo) && BoughtAlredy(item)) {
            ManageBuyButton(*Links.BuySelectedItemAmmoButton, *ammo);
        } else {
            Links.BuySelectedItemAmmoButton->Host().SetActive(false);
        }
    }

    // An equipped vehicle loses its equip button, so it cannot be taken off here. Other items keep
    // the button, labelled for taking off. Either way it gives place to the buy button while more
    // can be bought.
    if (item.Type == ItemsTypes::Vehicle) {
        ManageEquipButton(equipable && !available && !equipped, false, item);
        const Ref<GarageManager> garage = GarageManager::Instance();
        // Resetting is offered for the equipped vehicle only while the garage's main respawner
        // controls no object.
        if (Links.ResetVehicleButton && equipped && garage && garage->MainRespawner)
            Links.ResetVehicleButton->SetActive(!garage->MainRespawner->GetControlledObject());
    } else {
        ManageEquipButton(equipable && !available, equipped, item);
    }

    if (Links.InfoPanelManager) Links.InfoPanelManager->ShowItemInfo(item, false);
    if (Links.InfoRequirementPanel) Links.InfoRequirementPanel->ShowItemRequirement(item, BoughtAlredy(item));
}

// An item that cannot be bought hides the button and skips the rest. One that is merely too
// expensive keeps it, in another price colour, so that a click reaches Buy and opens the panel for
// more currency.
void ShopManager::ManageBuyButton(BuyButtonView& button, const GameItem& item) const {
    const bool available = ItemAvailableForBuy(item);
    button.Host().SetActive(available);
    if (!available) return;

    const game::ShopVariables& terms = item.ShopVariables;
    button.SetActiveStack(terms.PerStackAmount > 1);
    button.SetStack("+" + StringsUtility::FormatNumber(terms.PerStackAmount));
    button.SetIcon(terms.ItemIcon);
    button.SetPrice(StringsUtility::FormatNumber(ShownPrice(item, SalesManager::GetSale(item.ID))));
    button.SetPriceColor(EnoughMoneyToBuyItem(item) ? ShopIcons.AvailablePriceColor : ShopIcons.NotAvailablePriceColor);
    button.SetCurrencyIcon(terms.gemPrice ? ShopIcons.Gems : ShopIcons.Money);
    button.SetCurrencyColor(terms.gemPrice ? ShopIcons.GemColor : ShopIcons.MoneyColor);
}

// Skills take a path of their own: the label is fixed, and an unlocked skill is equipped right
// here without a click. As each refresh comes through here, EquipSkill can run many times for one
// skill.
void ShopManager::ManageEquipButton(bool interactable, bool alreadyEquiped, const GameItem& item) {
    if (!Links.EquipButton) return;
    Links.EquipButton->SetActive(interactable);
    LocalizationManager& texts = *LocalizationManager::Instance();
    if (item.Type == ItemsTypes::Skill) {
        if (Links.EquipButtonLabel) Links.EquipButtonLabel->Text = texts.Translate("UNLOCKED");
        const auto* skill = dynamic_cast<const GameItemSkill*>(&item);
        if (interactable && skill && skillController) skillController->EquipSkill(*skill);
        return;
    }
    if (!Links.EquipButtonLabel) return;
    Links.EquipButtonLabel->Text = texts.Translate(alreadyEquiped ? ShopIcons.Unequip : ShopIcons.Equip);
    // Set with the text, because a change of language can need another font for it.
    Links.EquipButtonLabel->Font = texts.GetFontForCurrentLanguage();
}

// The preview plays the first entry of previewSkill whatever the id is; the id only chooses what
// the unlock panel shows.
void ShopManager::SelectPreviewSkill(int skillId) {
    const auto preview = PreviewManager::instance;
    if (preview && !previewSkill.empty() && previewSkill.front() && previewSkill.front()->GameItem)
        preview->ShowPreviewSkill(*previewSkill.front()->GameItem);
    if (unlockSkillPanel) {
        unlockSkillPanel->Host().SetActive(true);
        unlockSkillPanel->SetData(static_cast<SkillType>(skillId));
    }
}

void ShopManager::SetStatePointToOpenShop(bool value) {
    for (const Ref<Object>& point : PointToOpenShop) point->SetActive(value);
}

// Hides all lists, then lets ChangeCategory show the one that holds the ammunition. Selecting
// comes last, so that the buttons are refreshed for the entry now in view. An item that is not
// ammunition changes nothing.
void ShopManager::JumptoCategoryItemAmmo(ItemsTypes itemsTypes, const GameItem& ammo) {
    const auto* container = dynamic_cast<const GameItemAmmo*>(&ammo);
    if (!container) return;
    if (Links.Elements) {
        for (const Ref<Object>& list : Links.Elements->Children()) list->SetActive(false);
    }
    Ref<ShopCategory> category;
    Ref<ShopItem> entry;
    const GameItem::Parameter parameter = container->AmmoType;
    GetShopItemByType<GameItemAmmo>(itemsTypes, {&parameter, 1}, category, entry);
    if (category) ChangeCategory(*category);
    SetUpOpenShop();
    if (entry) SelectItem(*entry);
}

Ref<GameItem> ShopManager::FindEntry(ItemsTypes itemType, GameItem::Parameters parametrs, Ref<ShopCategory>& category,
                                     Ref<ShopItem>& entry, const std::function<bool(const GameItem&)>& isKind) const {
    // Cleared up front, so that a failed search cannot leave the caller with the result of an
    // earlier one.
    category = nullptr;
    entry = nullptr;
    const auto kind = ShopStuff.find(itemType);
    if (kind == ShopStuff.end()) return {};
    for (const auto& [candidateCategory, entries] : kind->second) {
        for (const Ref<ShopItem>& candidate : entries) {
            const Ref<GameItem> item = candidate->GameItem;
            // The test of the class comes before the parameters, so items of another class are
            // never compared. It also makes the cast to T in GetShopItemByType hold.
            if (item && isKind(*item) && item->SameParametrWithOther(parametrs)) {
                category = candidateCategory;
                entry = candidate;
                return item;
            }
        }
    }
    return {};
}

// Searches all kinds and stops at the first entry with the id. If none has it, both outputs are
// set to null, whatever they held before.
Ref<GameItem> ShopManager::GetShopItem(int id, Ref<ShopItem>& item, Ref<ShopCategory>& category) const {
    for (const auto& [kind, categories] : ShopStuff) {
        for (const auto& [candidateCategory, entries] : categories) {
            for (const Ref<ShopItem>& entry : entries) {
                if (entry->GameItem && entry->GameItem->ID == id) {
                    item = entry;
                    category = candidateCategory;
                    return entry->GameItem;
                }
            }
        }
    }
    item = nullptr;
    category = nullptr;
    return {};
}

std::vector<Ref<ShopCategory>> ShopManager::GetShopCategores() const {
    std::vector<Ref<ShopCategory>> categories;
    for (const auto& [kind, entries] : ShopStuff) {
        for (const auto& [category, list] : entries) categories.push_back(category);
    }
    return categories;
}

// Takes items that unlock exactly at this level, not those below it. Results are appended, so the
// caller must pass an empty list if it wants only these.
void ShopManager::GetShopItemsByLevel(std::vector<Ref<ShopItem>>& items, int playerLvl) const {
    for (const auto& [kind, categories] : ShopStuff) {
        for (const auto& [category, entries] : categories) {
            for (const Ref<ShopItem>& entry : entries) {
                if (entry->GameItem && entry->GameItem->ShopVariables.playerLvl == playerLvl) items.push_back(entry);
            }
        }
    }
}

void ShopManager::GetShopItemsByVip(std::vector<Ref<ShopItem>>& items, int vipLevel) const {
    for (const auto& [kind, categories] : ShopStuff) {
        for (const auto& [category, entries] : categories) {
            for (const Ref<ShopItem>& entry : entries) {
                if (entry->GameItem && entry->GameItem->ShopVariables.VipLvl == vipLevel) items.push_back(entry);
            }
        }
    }
}

// The refresh runs on opening and closing alike, and also when the panel is not set.
void ShopManager::ActivatePanel(const Ref<Object>& panel, bool value) {
    if (panel) panel->SetActive(value);
    UpdateInfo();
}

// The dialogs.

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
    // The reference is emptied before the panel is hidden, so a call back into this method during
    // the hiding returns at once.
    std::exchange(currDialogPanel, nullptr)->Host().SetActive(false);
    Links.DialogPanelPlaceholder->SetActive(false);
}

}  // namespace game
