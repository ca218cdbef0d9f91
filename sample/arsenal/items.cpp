/*
 * Builds the shop's stock as a tree: the registry at the root, a header for each category, and the
 * items below their header. ItemsRoot does this on its first call and afterwards finds the
 * registry in the scene. The helpers fill one category each, and AddItem gives every item made
 * here its id, type, name and icon. Lookups go by id or by category, start from ItemsRoot, so that
 * they can come at any time, and throw when nothing fits.
 */
#include "sample/arsenal/items.h"

#include "engine/scene/scene.h"
#include "game/economy/items/ability_items.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/outfit/skin_items.h"
#include "game/economy/power_ups/game_item_power_up.h"
#include "game/weapons/ranged/ranged_weapon.h"
#include "sample/arsenal/arsenal.h"
#include "sample/hero/skills.h"
#include "sample/kit/models.h"
#include "sample/kit/palette.h"
#include "sample/shop/outfit_items.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/theme.h"

namespace sample {
namespace {

// Saves name items by id, so these never change.
constexpr int kFirstWeaponId = 100;
// Weapons take 100 to 108, by their place in Arm, and ammunition takes 200 plus its AmmoTypes
// value. A value inserted in the middle of either enum would shift the ids after it.
constexpr int kFirstAmmoId = 200;
constexpr int kHealthKitId = -9062;
constexpr int kBodyArmorId = -9008;
constexpr int kVipId = 310;
constexpr int kMoneyBonusId = 311;
constexpr int kPackId = 312;
constexpr int kHeavySlotId = 313;
constexpr int kUniversalSlotId = 314;
constexpr int kBoostId = 320;
// AddAbilities adds an index from 0 to 5, which gives 330 to 335.
constexpr int kFirstAbilityId = kFlightId;
constexpr int kFirstOutfitId = 340;
constexpr float kHelmetHealth = 25;

constexpr int kCartridgesInAStack = 3;
/// Prices rise by a step from each weapon of the list to the next, and so do those of their ammunition.
constexpr int kWeaponPriceStep = 500;
constexpr int kAmmoPriceStep = 50;
constexpr int kHealthKitPrice = 200;
constexpr int kBodyArmorPrice = 300;
constexpr int kVipPrice = 50;  ///< gems
constexpr int kMoneyBonus = 5000;
constexpr int kMoneyBonusPrice = 20;  ///< gems
constexpr int kPackPrice = 400;
constexpr int kSlotPrice = 30;  ///< gems
constexpr int kBoostPrice = 600;
constexpr int kAbilityPrice = 25;  ///< gems
/// The free weapon, and the one that waits for a level.
constexpr Arm kFreeArm = Arm::Bat;
constexpr Arm kLockedArm = Arm::Minigun;
constexpr int kLockedArmLevel = 5;
/// The one weapon priced in gems, which is also the one a one-time offer can sell.
constexpr Arm kGemArm = Arm::HomingLauncher;
constexpr int kGemArmPrice = 60;

/// The shop's categories, in the order of their tabs. Their ids come first, below every item's.
struct Division {
    const char* Name;
    ItemsTypes Kind;
    Icon Sign;
};
// ItemsRoot numbers the rows from 1, so these ten get ids 1 to 10, and a row put in between
// renumbers the later ones. Each kind may stand in one row only, because ShopDivision returns the
// first header that matches.
constexpr Division kDivisions[] = {
    {"Weapons", ItemsTypes::Weapon, Icon::Pistol},  {"Ammunition", ItemsTypes::PatronContainer, Icon::Bullet},
    {"Health", ItemsTypes::HealthKit, Icon::Heart}, {"Armour", ItemsTypes::BodyArmor, Icon::Shield},
    {"Outfit", ItemsTypes::Accessory, Icon::Star},  {"Powers", ItemsTypes::Ability, Icon::Fly},
    {"Power-ups", ItemsTypes::PowerUp, Icon::Bolt}, {"Bonuses", ItemsTypes::Bonus, Icon::Gem},
    {"Vehicles", ItemsTypes::Vehicle, Icon::Car},   {"Skills", ItemsTypes::Skill, Icon::Star},
};

// The child object and the shop entry share one name, which lets callers find an item again with
// FindChild.
template <class T>
T& AddItem(Object& root, int id, ItemsTypes type, const std::string& name, Ref<Sprite> icon) {
    T& item = root.CreateChild(name).Add<T>();
    item.ID = id;
    item.Type = type;
    item.ShopVariables.Name = name;
    item.ShopVariables.ItemIcon = icon;
    return item;
}

// Shared by ammunition, health kits and armour. The last two pass a stack of 1, ammunition the
// rounds of three cartridges.
void MakeConsumable(GameItem& item, int price, int stack) {
    item.ShopVariables.price = price;
    item.ShopVariables.PerStackAmount = stack;
    item.ShopVariables.MaxAmount = 0;
    item.ShopVariables.InstantEquip = true;
}

void AddWeaponItem(Object& division, Arm arm) {
    Weapon& weapon = WeaponTemplate(arm);
    const int index = static_cast<int>(arm);
    auto& item =
        AddItem<GameItemWeapon>(division, kFirstWeaponId + index, ItemsTypes::Weapon, weapon.Name, weapon.image);
    item.Weapon = weapon;
    // The pistol, at index 1, costs 1000 and the rocket launcher, at index 6, costs 3500.
    item.ShopVariables.price = arm == kFreeArm ? 0 : kWeaponPriceStep * (index + 1);
    if (arm == kLockedArm) item.ShopVariables.playerLvl = kLockedArmLevel;
    // Comes after the stepped price, which would be 4500 for this arm, and replaces it with 60 in
    // gems.
    if (arm == kGemArm) {
        item.ShopVariables.gemPrice = true;
        item.ShopVariables.price = kGemArmPrice;
    }
}

/// The first weapon that shoots a type of ammunition sets its stack and price.
void AddAmmoItem(Object& division, AmmoTypes type) {
    const auto arms = EnumValues<Arm>();
    const auto user = std::ranges::find_if(arms, [&](Arm arm) { return WeaponTemplate(arm).AmmoType == type; });
    // A type that no weapon shoots gets index 9, one past the last arm. It then costs 450, and its
    // capacity of 1 makes a stack of 3.
    const int index = user == arms.end() ? static_cast<int>(arms.size()) : static_cast<int>(*user);
    auto& ammo = AddItem<GameItemAmmo>(division, kFirstAmmoId + static_cast<int>(type), ItemsTypes::PatronContainer,
                                       std::string(EnumName(type)) + " rounds", ui::SpriteOf(Icon::Bullet));
    ammo.AmmoType = type;
    const int capacity =
        user == arms.end() ? 1 : WeaponTemplate(*user).Host().Get<RangedWeapon>().AmmoCartridgeCapacity;
    // The lower bound of 1 keeps ammunition of the weapon at index 0 from costing nothing. A type
    // first used at index 2 by a weapon with 8 rounds to a cartridge would cost 100 for a stack of
    // 24.
    MakeConsumable(ammo, kAmmoPriceStep * std::max(1, index), kCartridgesInAStack * capacity);
}

// Every bonus starts out priced in gems but without a price, which is left to the caller.
GameItemBonus& AddBonus(Object& division, int id, const std::string& name, BonusTypes type, int value, Icon icon) {
    auto& bonus = AddItem<GameItemBonus>(division, id, ItemsTypes::Bonus, name, ui::SpriteOf(icon));
    bonus.BonusType = type;
    bonus.BonusValue = value;
    bonus.ShopVariables.gemPrice = true;
    return bonus;
}

void AddBonuses(Object& division) {
    // The loop sets what the two have in common. Their prices differ and follow below, found by
    // the same names, so a renamed bonus has to change in both places.
    for (GameItemBonus* instant :
         {&AddBonus(division, kVipId, "VIP", BonusTypes::VIP, 1, Icon::Star),
          &AddBonus(division, kMoneyBonusId, "Money bonus", BonusTypes::Money, kMoneyBonus, Icon::Coin)}) {
        instant->ShopVariables.InstantEquip = true;
        instant->ShopVariables.MaxAmount = 0;
    }
    division.FindChild("VIP")->Get<GameItemBonus>().ShopVariables.price = kVipPrice;
    division.FindChild("Money bonus")->Get<GameItemBonus>().ShopVariables.price = kMoneyBonusPrice;

    auto& pack = AddItem<GameItemPack>(division, kPackId, ItemsTypes::Pack, "Survival pack", ui::SpriteOf(Icon::Plus));
    pack.ShopVariables.price = kPackPrice;
    pack.ShopVariables.InstantEquip = true;
    pack.ShopVariables.MaxAmount = 0;
    // Both items have to exist by now, or the lookup throws. ItemsRoot therefore adds the kit and
    // the armour before the bonuses.
    pack.PackedItems = {HealthKitItem(), BodyArmorItem()};

    AddBonus(division, kHeavySlotId, "Heavy slot", BonusTypes::WeaponSlot, 1, Icon::Lock).ShopVariables.price =
        kSlotPrice;
    // Paid for with a video, so the gem flag that AddBonus set is taken back.
    auto& video = AddBonus(division, kUniversalSlotId, "Universal slot", BonusTypes::WeaponSlot, 1, Icon::Lock);
    video.ShopVariables.gemPrice = false;
    video.ShopVariables.AdsPrice = true;
}

// `button` only decides whether the ability is marked active. The caller attaches the button
// itself, since the field for it differs from type to type.
template <class T>
T& AddAbility(Object& division, int index, const std::string& name, Icon icon, std::string_view button) {
    auto& ability = AddItem<T>(division, kFirstAbilityId + index, ItemsTypes::Ability, name, ui::SpriteOf(icon));
    ability.ShopVariables.price = kAbilityPrice;
    ability.ShopVariables.gemPrice = true;
    ability.IsActive = !button.empty();
    return ability;
}

void AddAbilities(Object& division) {
    // The header gives the rope and wall climb ids as plain numbers. This ties them to the indexes
    // 1 and 4 passed below, so reordering the ids there fails to compile.
    static_assert(kRopeId == kFirstAbilityId + 1 && kWallClimbId == kFirstAbilityId + 4);
    Object& controls = ui::Sheet(ui::HudSheet::Controls);
    // A power's button shows once the power is in a slot.
    const auto button = [&](const char* name) -> Object& {
        Object& found = *controls.FindDescendant(name);
        found.SetActive(false);
        return found;
    };
    AddAbility<GameItemFly>(division, 0, "Flight", Icon::Fly, "Fly").FlyButton = button("Fly");
    AddAbility<GameItemRope>(division, 1, "Rope", Icon::Rope, "Rope").ShotRopeButton = button("Rope");
    AddAbility<GameItemSuperKick>(division, 2, "Super kick", Icon::Kick, "Kick").KickButton = button("Kick");
    AddAbility<GameItemSuperLanding>(division, 3, "Super landing", Icon::Blast, "");
    AddAbility<GameItemWallClimb>(division, 4, "Wall climb", Icon::Climb, "");
    // The same type as the super landing above, told apart by its own id and the explosion flag.
    AddAbility<GameItemSuperLanding>(division, 5, "Landing blast", Icon::Flame, "").SuperLandingExplosion = true;
}

// One row of the table in AddOutfit. `Slots` lists every slot the piece fills, so a helmet takes
// the place of both a hat and a mask, and `Shape` draws it in `Paint`.
struct Accessory {
    const char* Name;
    std::vector<SkinSlot> Slots;
    int Price;
    Color Paint;
    void (*Shape)(MeshBuilder&, Color);
};

void CapShape(MeshBuilder& mesh, Color paint) {
    mesh.Paint(paint).Cylinder({0, 0, 0}, {0, 0.1f, 0}, 0.15f, 12).Box({0, 0.02f, 0.16f}, {0.26f, 0.03f, 0.14f});
}
void ShadesShape(MeshBuilder& mesh, Color paint) {
    mesh.Paint(paint).Box({-0.06f, 0, 0}, {0.1f, 0.05f, 0.02f}).Box({0.06f, 0, 0}, {0.1f, 0.05f, 0.02f});
}
void HelmetShape(MeshBuilder& mesh, Color paint) {
    mesh.Paint(paint).Cylinder({0, -0.05f, 0}, {0, 0.14f, 0}, 0.18f, 12);
}

void AddOutfit(Object& division) {
    const Accessory accessories[] = {
        {"Cap", {SkinSlot::Hat}, 300, palette::kRed, CapShape},
        {"Shades", {SkinSlot::Glass}, 250, palette::kBlack, ShadesShape},
        {"Helmet", {SkinSlot::Hat, SkinSlot::Mask}, 900, palette::kGold, HelmetShape},
    };
    int index = 0;
    for (const auto& [name, slots, price, paint, shape] : accessories) {
        // The place in the table sets the id: Cap 340, Shades 341, Helmet 342. A row put in
        // between would move the ids after it.
        auto& item = AddItem<GameItemAccessory>(division, kFirstOutfitId + index++, ItemsTypes::Accessory, name,
                                                ui::SpriteOf(Icon::Star));
        item.OccupiedSlots = slots;
        item.ShopVariables.price = price;
        item.ModelPrefab = SharedTemplate("Outfit/" + std::string(name), [&](Object& model) {
            AddModel(model, SharedMesh("Outfit" + std::string(name), [&](MeshBuilder& mesh) { shape(mesh, paint); }));
        });
    }
    // The table has no column for stats, so the one piece of the three that has any gets them
    // here, found by its name.
    division.FindChild("Helmet")->Get<GameItemAccessory>().StatAttributes = {{StatsList::Health, kHelmetHealth}};
}

void AddPowerUps(Object& division) {
    auto& boost =
        AddItem<GameItemPowerUp>(division, kBoostId, ItemsTypes::PowerUp, "Energy boost", ui::SpriteOf(Icon::Bolt));
    boost.ShopVariables.price = kBoostPrice;
    // In seconds. The description below promises a minute, so the two have to change together.
    boost.Duration = 60;
    boost.ShopVariables.Description = "Energy for a minute of play.";
}

// The type narrows the search: an id that belongs to an item of another type throws as well.
// Asking for plain GameItem finds the derived items too.
template <class T>
T& ItemWithId(int id) {
    for (const Ref<T>& item : ItemsRoot().FindAllInChildren<T>()) {
        if (item->ID == id) return *item;
    }
    throw Error("the sample has no item {}", id);
}

}  // namespace

Object& ItemsRoot() {
    // The registry in the scene is the only sign that the stock was made. No static keeps it, so a
    // new scene without a registry gets its own stock.
    if (const Ref<ItemsManager> registry = FindInScenes<ItemsManager>()) return registry->Host();
    Object& root = Object::Create("Items");
    // Has to be in place before the first ShopDivision call below. That calls ItemsRoot again,
    // which without a registry would start another tree, and so on without end.
    root.Add<ItemsManager>();
    int divisionId = 0;
    for (const auto& [name, kind, sign] : kDivisions) {
        auto& header = AddItem<GameItem>(root, ++divisionId, kind, name, ui::SpriteOf(sign));
        // The header has the same Type as the items under it, so this flag is what tells them
        // apart in ShopDivision.
        header.ShopVariables.isDivision = true;
    }
    for (const Arm arm : EnumValues<Arm>()) AddWeaponItem(ShopDivision(ItemsTypes::Weapon), arm);
    for (const AmmoTypes type : EnumValues<AmmoTypes>()) {
        if (type != AmmoTypes::None) AddAmmoItem(ShopDivision(ItemsTypes::PatronContainer), type);
    }
    MakeConsumable(AddItem<GameItemHealth>(ShopDivision(ItemsTypes::HealthKit), kHealthKitId, ItemsTypes::HealthKit,
                                           "Health kit", ui::SpriteOf(Icon::Heart)),
                   kHealthKitPrice, 1);
    MakeConsumable(AddItem<GameItemBodyArmor>(ShopDivision(ItemsTypes::BodyArmor), kBodyArmorId, ItemsTypes::BodyArmor,
                                              "Body armor", ui::SpriteOf(Icon::Shield)),
                   kBodyArmorPrice, 1);
    // Both calls fill the same category, the first with the three pieces made here.
    AddOutfit(ShopDivision(ItemsTypes::Accessory));
    AddOutfitItems(ShopDivision(ItemsTypes::Accessory));
    AddAbilities(ShopDivision(ItemsTypes::Ability));
    AddPowerUps(ShopDivision(ItemsTypes::PowerUp));
    AddBodyChangers(ShopDivision(ItemsTypes::PowerUp));
    AddBonuses(ShopDivision(ItemsTypes::Bonus));
    AddSkillItems(ShopDivision(ItemsTypes::Skill));
    return root;
}

// Runs while the stock is still being built, so it finds only headers made before the call. All of
// them are added ahead of the first item.
Object& ShopDivision(ItemsTypes kind) {
    for (const Ref<GameItem>& header : ItemsRoot().FindAllInChildren<GameItem>(Search::IncludeInactive)) {
        if (header->ShopVariables.isDivision && header->Type == kind) return header->Host();
    }
    throw Error("the shop has no category of {}", EnumName(kind));
}

// The heavy slot goes with gems and the universal one with a video, the same pairing that
// LockWeaponSlots uses.
GameItem& SlotUnlockItem(bool byVideo) {
    return ItemWithId<GameItem>(byVideo ? kUniversalSlotId : kHeavySlotId);
}

// The rifle, at index 3, is looked up as id 103.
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
