#pragma once

#include "game/core/bases/found_instance.h"
#include "game/economy/items/game_item.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class ShopDialogPanel;

/// The parts of the shop's screen.
struct ShopLinks {
    Ref<Object> Categories;
    Ref<Object> DialogPanelPlaceholder;  ///< shown while a dialog is open
    std::vector<Ref<ShopDialogPanel>> DialogPanelPrefabs;
    Ref<engine::Image> Background;  ///< behind the preview room, which fades it in while its camera moves

    static void Describe(Description<ShopLinks>& type);
};

/// The pictures that the shop lends to other panels.
struct ShopIcons {
    Ref<engine::Sprite> LockedSlotSprite;
    /// The signs of the two currencies, as prices show them.
    Ref<engine::Sprite> Gems;
    Color GemColor = Color::White();
    Ref<engine::Sprite> Money;
    Color MoneyColor = Color::White();

    static void Describe(Description<ShopIcons>& type);
};

/// Keeps the record of what the player owns, and gives items. It starts the item registry and the equipping code.
///
/// The record is two tables from item id to count, for money and for gems. Consumables keep their stock there too.
class ShopManager : public Component, public FoundInstance<ShopManager> {
public:
    bool ShowDebug = false;
    ShopLinks Links;
    game::ShopIcons ShopIcons;
    Ref<Object> Ammobutton;                   ///< shown while the last saved stock of ammunition is empty
    Ref<Object> BuyGemsPanel, BuyMoneyPanel;  ///< shown when a purchase cannot be paid

    /// Tells which screen opened: 0 the shop itself, 1 the in-game menu, 2 the upgrades.
    engine::Event<int> ShopOpeningEvent;
    engine::Event<> ShopCloseningEvent;

    void Init();
    /// Play goes on once the shop, or a menu page that counts as it, is closed.
    void Disable() { ShopCloseningEvent.Raise(); }

    static void LoadBI();
    static void SaveBI();
    static void ClearBI(bool coinsOnly);
    static bool HasBIValue(int ID, bool inGems);
    /// 0 for an item that is not in the table.
    static int GetBIValue(int ID, bool inGems);
    static void SetBIValue(int ID, int value, bool inGems);
    static void DeleteFromBI(int ID, bool fromGems);
    /// The count in the item's own table.
    static int OwnedCount(const GameItem& item) { return GetBIValue(item.ID, item.ShopVariables.gemPrice); }
    /// True too for a consumable that is used up.
    static bool BoughtAlredy(const GameItem& item) { return HasBIValue(item.ID, item.ShopVariables.gemPrice); }
    static bool BoughtAlredy(int gameItemID);
    /// Changes the stock of a consumable, such as health kits, and tells the HUD's counters. Gives the new count.
    static int AddToStock(const GameItem& item, int change);

    static bool ItemAvailableForBuy(const GameItem& item);
    static bool ItemAvailableForEquip(const GameItem& item);
    static bool EnoughMoneyToBuyItem(const GameItem& item);

    /// Adds a stack, and equips the item if it is of a kind that is equipped at once.
    void Give(GameItem& item, bool onBuy);
    /// The discount is in percent.
    void Buy(Ref<GameItem> item, int discount);
    /// Gives the item for a rewarded video that was watched.
    void BuyByAds(Ref<GameItem> item);
    void Equip(GameItem& item, bool equipOnly);
    void SavePlayerInfo() const;

    bool IsOpen() const { return Links.Categories && Links.Categories->IsActive(); }
    /// Asks which slot the item goes into, if there is a dialog for its kind.
    void OpenDialogPanel(GameItem& item);
    /// Without an item, the open dialog keeps the one that it has.
    void UpdateDialogPanel(Ref<GameItem> item = {}) const;
    void CloseDialogPanel();

    static void Describe(Description<ShopManager>& type);

private:
    void OnCreate() override { Init(); }

    bool BeginPurchase(const Ref<GameItem>& item) const;
    void CompletePurchase(GameItem& item);

    bool inited = false;
    Ref<ShopDialogPanel> currDialogPanel;
};

}  // namespace game
