/*
 * Describes the data common to all items to the engine's reflection and gives the word for each
 * kind that can be equipped. An item's description nests those of its shop and preview data, so a
 * field added to either struct is registered in that struct's own Describe. The kind names come
 * from one constant table, which is searched on demand.
 */
#include "game/economy/items/game_item.h"

#include <algorithm>

#include "engine/reflect/description.h"
#include "engine/ui/sprite.h"

namespace game {
namespace {

/// The kinds that equipping carries out, by the word that its warnings name each with.
constexpr std::pair<ItemsTypes, std::string_view> kEquippedKinds[] = {
    {ItemsTypes::Weapon, "weapon"},   {ItemsTypes::PatronContainer, "ammo"}, {ItemsTypes::Clothes, "skin"},
    {ItemsTypes::Accessory, "skin"},  {ItemsTypes::Ability, "ability"},      {ItemsTypes::Pack, "ItemPack"},
    {ItemsTypes::Bonus, "bonus"},     {ItemsTypes::Money, "bonus"},          {ItemsTypes::PowerUp, "PowerUp"},
    {ItemsTypes::Vehicle, "vehicle"}, {ItemsTypes::HealthKit, "health"},     {ItemsTypes::BodyArmor, "body armor"},
    {ItemsTypes::Skill, "skill"},
};

}  // namespace

ENGINE_TYPE(GameItem);

// Description is written with its namespace because this struct has a text member of the same
// name, which would hide the template here.
void ShopVariables::Describe(engine::Description<ShopVariables>& type) {
    type.Field("isDivision", &ShopVariables::isDivision)
        .Field("HideInShop", &ShopVariables::HideInShop)
        .Field("price", &ShopVariables::price)
        .Field("gemPrice", &ShopVariables::gemPrice)
        .Field("AdsPrice", &ShopVariables::AdsPrice)
        .Field("reward", &ShopVariables::reward)
        .Field("InstantEquip", &ShopVariables::InstantEquip)
        .Field("Name", &ShopVariables::Name)
        .Field("ItemIcon", &ShopVariables::ItemIcon)
        .Field("MaxAmount", &ShopVariables::MaxAmount)
        .Field("PerStackAmount", &ShopVariables::PerStackAmount)
        .Field("Description", &ShopVariables::Description)
        .Field("playerLvl", &ShopVariables::playerLvl)
        .Field("VipLvl", &ShopVariables::VipLvl);
}

void PreviewVariables::Describe(Description<PreviewVariables>& type) {
    type.Field("PreviewModel", &PreviewVariables::PreviewModel)
        .Field("CameraPosition", &PreviewVariables::CameraPosition)
        .Field("AdditionalCameraDistance", &PreviewVariables::AdditionalCameraDistance)
        .Field("DummyPosition", &PreviewVariables::DummyPosition)
        .Field("ItemPosition", &PreviewVariables::ItemPosition)
        .Field("PositionOffset", &PreviewVariables::PositionOffset)
        .Field("PreviewAnimation", &PreviewVariables::PreviewAnimation);
}

// The two structs are registered as single fields under the names of their members. Type is plain
// data on the item, whereas IsOfKind is answered by the class, so a new item needs the two to
// agree.
void GameItem::Describe(Description<GameItem>& type) {
    type.Field("ID", &GameItem::ID)
        .Field("Type", &GameItem::Type)
        .Field("ShopVariables", &GameItem::ShopVariables)
        .Field("PreviewVariables", &GameItem::PreviewVariables);
}

// Clothes and Accessory both give "skin", and Bonus and Money both give "bonus", so a word cannot
// be turned back into one kind. None and Property are not in the table and give nullopt. A new
// kind that can be equipped needs a row there.
std::optional<std::string_view> GameItem::KindName(ItemsTypes kind) {
    // The projection compares only the kind of each pair.
    const auto found = std::ranges::find(kEquippedKinds, kind, &std::pair<ItemsTypes, std::string_view>::first);
    if (found == std::end(kEquippedKinds)) return std::nullopt;
    // The view points at a string literal, so callers may keep it.
    return found->second;
}

}  // namespace game
