#pragma once

#include <map>

#include "game/core/bases/found_instance.h"
#include "game/economy/items/game_item.h"
#include "game/world/pick_ups/weapon_gift.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace game {

class BuyButtonView;
class ShopCategory;
class ShopDialogPanel;
class ShopInfoPanelManager;
class ShopInfoRequirementPanel;
class ShopItem;
class SkillController;
class UnlockSkillPanel;

/// Which part of the shop is opened.
enum class TypeShop { Weapon, Clothes_Accessory, Vehicle, Ammo, Health, BodyArmor, ALL };

/// The parts of the shop's screen.
struct ShopLinks {
    Ref<Object> Categories;  ///< its children are the category headers
    Ref<Object> Elements;    ///< holds the categories' lists
    Ref<ShopInfoPanelManager> InfoPanelManager;
    Ref<ShopInfoRequirementPanel> InfoRequirementPanel;
    Ref<Object> EquipButton;
    Ref<engine::Label> EquipButtonLabel;
    Ref<BuyButtonView> BuySelectedItemButton;
    Ref<BuyButtonView> BuySelectedItemAmmoButton;
    Ref<Object> DialogPanelPlaceholder;  ///< shown while a dialog is open
    std::vector<Ref<ShopDialogPanel>> DialogPanelPrefabs;
    Ref<engine::Image> Background;  ///< behind the preview room, which fades it in while its camera moves
    Ref<Object> ResetVehicleButton;

    static void Describe(Description<ShopLinks>& type);
};

/// The pictures, colours and texts that the shop shows and lends to other panels.
struct ShopIcons {
    /// The signs of the two currencies, as prices show them.
    Ref<engine::Sprite> Money;
    Ref<engine::Sprite> Gems;
    Color MoneyColor = Color::White();
    Color GemColor = Color::White();
    Color AvailablePriceColor = Color::White();
    Color NotAvailablePriceColor = Color::Red();
    std::string Equip = "EQUIP";
    std::string Unequip = "UNEQUIP";
    Ref<engine::Sprite> LockedSlotSprite;

    static void Describe(Description<ShopIcons>& type);
};

/// The shop: it keeps the record of what the player owns, sells and gives items, and runs the shop's screen. It
/// starts the item registry and the equipping code.
///
/// The record is two tables from item id to count, for money and for gems. Consumables keep their stock there too.
class ShopManager : public Component, public FoundInstance<ShopManager, IWeaponGift> {
public:
    using CategoryEntries = std::map<Ref<ShopCategory>, std::vector<Ref<ShopItem>>>;

    bool ShowDebug = false;
    ShopLinks Links;
    game::ShopIcons ShopIcons;
    Ref<Object> Ammobutton;                   ///< shown while the last saved stock of ammunition is empty
    Ref<Object> BuyGemsPanel, BuyMoneyPanel;  ///< shown when a purchase cannot be paid
    Ref<Object> BuyVipPanel, BuyLevelPanel;   ///< offer what an item still needs

    /// Tells which screen opened: 0 the shop itself, 1 the in-game menu, 2 the upgrades.
    engine::Event<int> ShopOpeningEvent;
    engine::Event<> ShopCloseningEvent;

    Ref<SkillController> skillController;
    Ref<UnlockSkillPanel> unlockSkillPanel;
    std::vector<Ref<ShopItem>> previewSkill;

    std::vector<Ref<Object>> weaponCategories, clothesCategories, vehicleCategories;
    Ref<Object> AmmoCategories, BodyArmorCategories, HealthCategories;
    std::vector<Ref<Object>> PointToOpenShop;  ///< the entrances in the city

    TypeShop currentTypeShop = TypeShop::ALL;
    Ref<ShopCategory> ActiveCategory;
    Ref<ShopItem> CurrentSelectedItem;
    Ref<ShopItem> CurrentSelectedAmmoItem;
    /// The entries of each kind of item, by category.
    std::map<ItemsTypes, CategoryEntries> ShopStuff;

    void Init();

    // The tables.

    static void LoadBI();
    static void SaveBI();
    static void ClearBI(bool coinsOnly);
    static bool HasBIValue(int ID, bool inGems);
    /// 0 for an item that is not in the table.
    static int GetBIValue(int ID, bool inGems);
    /// Stored with the frame's other changes of stock.
    static void SetBIValue(int ID, int value, bool inGems);
    static void DeleteFromBI(int ID, bool fromGems);
    /// The count in the item's own table.
    static int OwnedCount(const GameItem& item) { return GetBIValue(item.ID, item.ShopVariables.gemPrice); }
    /// True too for a consumable that is used up.
    static bool BoughtAlredy(const GameItem& item) { return HasBIValue(item.ID, item.ShopVariables.gemPrice); }
    static bool BoughtAlredy(int gameItemID);
    /// Changes the stock of a consumable, such as health kits, and tells the HUD's counters. Gives the new count.
    static int AddToStock(const GameItem& item, int change);
    /// Raised by AddToStock with the item and its new count.
    static engine::Event<const GameItem&, int>& OnStockChanged();

    // Buying.

    /// The price on the buy button at a sale of that many percent: truncated.
    static int ShownPrice(const GameItem& item, double percent);
    /// The price charged at a sale of that many percent: rounded, halves to even.
    static int ChargedPrice(const GameItem& item, double percent);
    static bool ItemAvailableForBuy(const GameItem& item);
    static bool ItemAvailableForEquip(const GameItem& item);
    /// At the item's sale of the day.
    static bool EnoughMoneyToBuyItem(const GameItem& item);
    static bool EnoughMoneyToBuyItem(const GameItem& item, double percent);
    static bool RewardAdsBuyItem(const GameItem& item);

    /// The discount is in percent; 0 is the item's sale of the day.
    void Buy(Ref<GameItem> item, int discount);
    void BuySelectedItem();
    void BuyWeaponAmmoItem();
    /// Gives the item for a rewarded video that was watched.
    void BuyByAds(Ref<GameItem> item);
    /// Adds a stack, and equips the item if it is of a kind that is equipped at once.
    void Give(GameItem& item, bool onBuy);
    /// A weapon that the player owns already is given again as a stack of its ammunition. Tells whether the item was
    /// such a weapon.
    static bool GiveAmmoIfOwned(const GameItem& item);
    void Equip(GameItem& item, bool equipOnly);
    std::string GiveWeapon(int itemId) override;
    /// The equip button: equips or takes off the selected item.
    void Equip();
    void SavePlayerInfo() const;

    // The screen.

    void Enable();
    /// Play goes on once the shop, or a menu page that counts as it, is closed.
    void Disable();
    bool IsOpen() const { return Links.Categories && Links.Categories->IsActive(); }
    void SetTypeShop(TypeShop type) { currentTypeShop = type; }
    void SetOpenAllCategories() { currentTypeShop = TypeShop::ALL; }
    /// Shows the categories of the current type, and hides the others.
    void SetUpOpenShop();
    void TurnOffAllCategories();
    void ChangeCategory(ShopCategory& category);
    void SelectItem(ShopItem& entry);
    /// Refreshes the buttons and panels of the selected item.
    void UpdateInfo();
    void SelectPreviewSkill(int skillId);
    void SetStatePointToOpenShop(bool value);
    /// Opens the list of the ammunition item, with it selected.
    void JumptoCategoryItemAmmo(ItemsTypes itemsTypes, const GameItem& ammo);

    /// Asks which slot the item goes into, if there is a dialog for its kind.
    void OpenDialogPanel(GameItem& item);
    /// Without an item, the open dialog keeps the one that it has.
    void UpdateDialogPanel(Ref<GameItem> item = {}) const;
    void CloseDialogPanel();

    void ActivateGemsPanel(bool value) { ActivatePanel(BuyGemsPanel, value); }
    void ActivateMoneyPanel(bool value) { ActivatePanel(BuyMoneyPanel, value); }
    void ActivateVipPanel(bool value) { ActivatePanel(BuyVipPanel, value); }
    void ActivateLevelPanel(bool value) { ActivatePanel(BuyLevelPanel, value); }

    // Queries of other panels.

    /// The first entry of that kind whose item is a T and matches the parameters.
    template <class T>
    Ref<T> GetShopItemByType(ItemsTypes itemType, GameItem::Parameters parametrs, Ref<ShopCategory>& category,
                             Ref<ShopItem>& item) const {
        return FindEntry(itemType, parametrs, category, item,
                         [](const GameItem& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; })
            .template As<T>();
    }
    Ref<GameItem> GetShopItem(int id, Ref<ShopItem>& item, Ref<ShopCategory>& category) const;
    std::vector<Ref<ShopCategory>> GetShopCategores() const;
    void GetShopItemsByLevel(std::vector<Ref<ShopItem>>& items, int playerLvl) const;
    void GetShopItemsByVip(std::vector<Ref<ShopItem>>& items, int vipLevel) const;

    static void Describe(Description<ShopManager>& type);

private:
    void OnCreate() override { Init(); }
    void OnLateFrame() override;
    void OnDestroy() override;

    bool BeginPurchase(const Ref<GameItem>& item) const;
    void CompletePurchase(GameItem& item);
    void ActivatePanel(const Ref<Object>& panel, bool value);
    void FillShopStuff();
    void ManageBuyButton(BuyButtonView& button, const GameItem& item) const;
    void ManageEquipButton(bool interactable, bool alreadyEquiped, const GameItem& item);
    Ref<GameItem> FindEntry(ItemsTypes itemType, GameItem::Parameters parametrs, Ref<ShopCategory>& category,
                            Ref<ShopItem>& entry, const std::function<bool(const GameItem&)>& isKind) const;

    bool inited = false;
    bool selected = false;
    Ref<ShopDialogPanel> currDialogPanel;
};

}  // namespace game
