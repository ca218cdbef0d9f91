#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "game/actors/combat/weapon_types.h"
#include "game/economy/items/preview_variables.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace game {

class StuffManager;

/// The kind of an item, as the shop and the equipping code see it.
enum class ItemsTypes {
    None = -1,
    Weapon,
    PatronContainer,
    Clothes,
    Accessory,
    Ability,
    Pack,
    Bonus,
    PowerUp,
    Vehicle,
    Money,
    Property,
    HealthKit,
    BodyArmor,
    Skill,
};

enum class BonusTypes { VIP, Money, WeaponSlot, EXP };

/// How an item is sold and shown.
struct ShopVariables {
    bool isDivision = false;  ///< it heads a category of the items below it
    bool HideInShop = false;
    int price = 0;
    bool gemPrice = false;  ///< also picks the table that counts it
    bool AdsPrice = false;  ///< a rewarded video buys it
    int reward = 0;
    bool InstantEquip = false;
    std::string Name;
    Ref<engine::Sprite> ItemIcon;
    int MaxAmount = 1;  ///< 0 is no limit
    int PerStackAmount = 1;
    std::string Description;
    int playerLvl = 1;
    int VipLvl = 0;

    static void Describe(engine::Description<ShopVariables>& type);
};

/// Something that the player can buy or be given. What is owned and worn is kept outside it, under its id.
class GameItem : public Component {
public:
    /// What an item is searched by. A list is given by its address.
    using Parameter = std::variant<Ref<engine::Tracked>, AmmoTypes, BonusTypes, int, const void*>;
    using Parameters = std::span<const Parameter>;

    int ID = 0;
    ItemsTypes Type = ItemsTypes::Weapon;
    game::ShopVariables ShopVariables;
    game::PreviewVariables PreviewVariables;

    virtual bool CanBeBought() const { return true; }
    virtual bool CanBeEquiped() const { return true; }
    /// Once, when the registry takes it in.
    virtual void Init() {}
    /// When it is selected in the shop.
    virtual void UpdateItem() {}
    /// After each purchase or grant.
    virtual void OnBuy() {}
    /// Whether it is the item of its kind for these parameters.
    virtual bool SameParametrWithOther(Parameters) const { return false; }
    /// Whether equipping may take it as an item of that kind.
    virtual bool IsOfKind(ItemsTypes /*kind*/) const { return false; }
    /// Does what equipping means for its kind, once it is found to be of that kind; the steps after it that every
    /// item shares are the manager's. Without `equipOnly`, one that is on is taken off. A kind kept in stock does
    /// nothing here.
    virtual void Proceed(StuffManager& /*stuff*/, bool /*equipOnly*/) {}

    /// The word by which equipping names a kind, or nothing for a kind that is never equipped.
    static std::optional<std::string_view> KindName(ItemsTypes kind);

    static void Describe(Description<GameItem>& type);

protected:
    static bool StartsWith(Parameters parametrs, const Parameter& wanted) {
        return !parametrs.empty() && parametrs.front() == wanted;
    }
};

}  // namespace game
