#include "sample/arsenal/items.h"

#include "engine/scene/scene.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/items/weapon_items.h"
#include "game/weapons/ranged/ranged_weapon.h"
#include "sample/arsenal/arsenal.h"
#include "sample/hero/skills.h"
#include "sample/shop/outfit_items.h"
#include "sample/ui/theme.h"

namespace sample {
namespace {

// Saves name items by id, so these never change.
constexpr int kFirstWeaponId = 100;
constexpr int kFirstAmmoId = 200;
constexpr int kHealthKitId = 300;
constexpr int kBodyArmorId = 301;

constexpr int kCartridgesInAStack = 3;
/// Prices rise by a step from each weapon of the list to the next, and so do those of their ammunition.
constexpr int kWeaponPriceStep = 500;
constexpr int kAmmoPriceStep = 50;
constexpr int kHealthKitPrice = 200;
constexpr int kBodyArmorPrice = 300;

template <class T>
T& AddItem(Object& root, int id, ItemsTypes type, const std::string& name, Ref<Sprite> icon) {
    T& item = root.CreateChild(name).Add<T>();
    item.ID = id;
    item.Type = type;
    item.ShopVariables.Name = name;
    item.ShopVariables.ItemIcon = icon;
    return item;
}

void MakeConsumable(GameItem& item, int price, int stack) {
    item.ShopVariables.price = price;
    item.ShopVariables.PerStackAmount = stack;
    item.ShopVariables.MaxAmount = 0;
    item.ShopVariables.InstantEquip = true;
}

void AddWeaponItems(Object& root, Arm arm) {
    Weapon& weapon = WeaponTemplate(arm);
    const int index = static_cast<int>(arm);
    auto& item = AddItem<GameItemWeapon>(root, kFirstWeaponId + index, ItemsTypes::Weapon, weapon.Name, weapon.image);
    item.Weapon = weapon;
    item.ShopVariables.price = kWeaponPriceStep * (index + 1);
    if (weapon.AmmoType == AmmoTypes::None) return;

    auto& ammo = AddItem<GameItemAmmo>(root, kFirstAmmoId + static_cast<int>(weapon.AmmoType),
                                       ItemsTypes::PatronContainer, weapon.Name + " ammo", ui::SpriteOf(Icon::Bullet));
    ammo.AmmoType = weapon.AmmoType;
    MakeConsumable(ammo, kAmmoPriceStep * index,
                   kCartridgesInAStack * weapon.Host().Get<RangedWeapon>().AmmoCartridgeCapacity);
}

template <class T>
T& ItemWithId(int id) {
    for (const Ref<T>& item : ItemsRoot().FindAllInChildren<T>()) {
        if (item->ID == id) return *item;
    }
    throw Error("the sample has no item {}", id);
}

}  // namespace

Object& ItemsRoot() {
    if (const Ref<ItemsManager> registry = FindInScenes<ItemsManager>()) return registry->Host();
    Object& root = Object::Create("Items");
    root.Add<ItemsManager>();
    for (const Arm arm : EnumValues<Arm>()) AddWeaponItems(root, arm);
    MakeConsumable(
        AddItem<GameItemHealth>(root, kHealthKitId, ItemsTypes::HealthKit, "Health kit", ui::SpriteOf(Icon::Heart)),
        kHealthKitPrice, 1);
    MakeConsumable(
        AddItem<GameItemBodyArmor>(root, kBodyArmorId, ItemsTypes::BodyArmor, "Body armor", ui::SpriteOf(Icon::Shield)),
        kBodyArmorPrice, 1);
    AddSkillItems(root);
    AddOutfitItems(root);
    return root;
}

GameItemWeapon& WeaponItem(Arm arm) {
    return ItemWithId<GameItemWeapon>(kFirstWeaponId + static_cast<int>(arm));
}

GameItem& HealthKitItem() {
    return ItemWithId<GameItem>(kHealthKitId);
}

GameItem& BodyArmorItem() {
    return ItemWithId<GameItem>(kBodyArmorId);
}

}  // namespace sample
