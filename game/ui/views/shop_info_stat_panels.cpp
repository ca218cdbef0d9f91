/*
 * Fills the shop's detail panels, one class for each kind of item. Each ShowInfo casts the item to
 * its own kind first, and on a mismatch logs a warning and returns before the base panel is
 * touched, so the former contents stay. After the base has shown the common part, the stats go to
 * bars through ShowBar, to text lines or, for skins, to a list of rows.
 */
#include "game/ui/views/shop_info_stat_panels.h"

#include <cmath>

#include "engine/base/utf8.h"
#include "engine/reflect/description.h"
#include "engine/ui/label.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/outfit/skin_items.h"
#include "game/economy/power_ups/game_item_power_up.h"
#include "game/economy/shop/shop_manager.h"
#include "game/localization/localization_manager.h"
#include "game/player/upgrades/stat_lists.h"
#include "game/ui/hud/stat_view.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

/// The damage that each skill deals, by SkillType.
constexpr DamageType kSkillDamage[] = {DamageType::Slam, DamageType::GroundSlam, DamageType::Kamejoko,
                                       DamageType::Genki, DamageType::Energy};

// Sets the range before the value, caps the value at the maximum and rounds it: with a maximum of
// 120, 87.6 shows as 88 and 150 as 120. A panel may leave a bar unset, which skips it.
void ShowBar(const Ref<StatView>& bar, float max, float value) {
    if (!bar) return;
    bar->SetSlider(0, max);
    bar->SetValue(std::round(std::min(value, max)));
}

// The enumerator's name doubles as the translation key, so renaming a DamageType also changes the
// key that is looked up.
std::string DamageTypeLine(DamageType type) {
    return ShopInfoPanel::Caption("Damage Type:") + LocalizationManager::Instance()->Translate(engine::EnumName(type));
}

}  // namespace

ENGINE_TYPE(ShopInfoPanelPowerUp);
ENGINE_TYPE(ShopInfoPanelWeapons);
ENGINE_TYPE(ShopInfoPanelVehicle);
ENGINE_TYPE(ShopInfoPanelSkill);
ENGINE_TYPE(ShopInfoPanelSkin);

void ShopInfoPanelPowerUp::Describe(engine::Description<ShopInfoPanelPowerUp>& type) {
    type.Extends<ShopInfoPanel>()
        .Field("DurationBar", &ShopInfoPanelPowerUp::DurationBar)
        .Field("CooldownBar", &ShopInfoPanelPowerUp::CooldownBar);
}

void ShopInfoPanelPowerUp::ShowInfo(const GameItem& incItem) {
    const auto* powerUp = dynamic_cast<const GameItemPowerUp*>(&incItem);
    if (!powerUp) {
        Log::Warning("Пытался показать инфо PowerUp'а для неизвестного типа предмета.");
        return;
    }
    ShopInfoPanel::ShowInfo(incItem);
    // Owned copies add up to one long duration: three of 60 make a full bar of 180, of which 90
    // remaining fills half. With none owned the count is taken as 1, so the bar still spans one
    // duration.
    const float full = static_cast<float>(powerUp->Duration) * std::max(1, ShopManager::OwnedCount(incItem));
    // A remaining time below zero shows as an empty bar.
    ShowBar(DurationBar, full, static_cast<float>(std::max(0, powerUp->RemainingDuration)));
    ShowBar(CooldownBar, static_cast<float>(powerUp->Cooldawn),
            static_cast<float>(std::max(0, powerUp->RemainingCooldawn)));
}

void ShopInfoPanelWeapons::Describe(engine::Description<ShopInfoPanelWeapons>& type) {
    type.Extends<ShopInfoPanel>()
        .Field("DamageBar", &ShopInfoPanelWeapons::DamageBar)
        .Field("AttackSpeedBar", &ShopInfoPanelWeapons::AttackSpeedBar)
        .Field("InfoText", &ShopInfoPanelWeapons::InfoText);
}

void ShopInfoPanelWeapons::ShowInfo(const GameItem& incItem) {
    const auto* item = dynamic_cast<const GameItemWeapon*>(&incItem);
    // The stats are read from the weapon that the item refers to, so an item without one cannot be
    // shown either.
    if (!item || !item->Weapon) {
        Log::Warning("Game Weapon NULL");
        return;
    }
    ShopInfoPanel::ShowInfo(incItem);
    const Weapon& weapon = *item->Weapon;
    ShowBar(DamageBar, GameItemWeapon::maxDamage(), weapon.Damage);
    // Turns delays into rates so that a longer bar means a faster weapon: a shortest delay of 0.1
    // gives a maximum of 10, and a weapon with a delay of 0.25 shows 4. The checks avoid dividing
    // by zero; a weapon without a delay fills the bar.
    const float fastest = GameItemWeapon::minAttackDelay() > 0 ? 1 / GameItemWeapon::minAttackDelay() : 1;
    ShowBar(AttackSpeedBar, fastest, weapon.AttackDelay > 0 ? 1 / weapon.AttackDelay : fastest);
    if (!InfoText) return;

    // The stored value is a fraction, so 0.25 reads as 25%.
    std::string lines =
        Caption("Defence Ignorance:") + Highlighted(fmt::format("{}%", std::lround(weapon.DefenceIgnorence * 100)));
    lines += "\n" + DamageTypeLine(weapon.WeaponDamageType);
    if (weapon.AmmoType != AmmoTypes::None) {
        Ref<ShopCategory> category;
        Ref<ShopItem> entry;
        // Passed by address as a list of one, so it has to be a local that outlives the call. Of
        // the lookup's results only the ammo item is used; category and entry are there to satisfy
        // its signature.
        const GameItem::Parameter parameter = weapon.AmmoType;
        const Ref<GameItemAmmo> ammo = ShopManager::Instance()->GetShopItemByType<GameItemAmmo>(
            ItemsTypes::PatronContainer, {&parameter, 1}, category, entry);
        lines += "\n" + Caption("AmmoType:") + Highlighted(AmmoName(weapon.AmmoType));
        // When the shop has no such ammo the line still names the type, but without a count.
        if (ammo) lines += " " + Highlighted(std::to_string(ShopManager::OwnedCount(*ammo)));
    }
    InfoText->Text = Capitals(lines);
}

void ShopInfoPanelVehicle::Describe(engine::Description<ShopInfoPanelVehicle>& type) {
    type.Extends<ShopInfoPanel>()
        .Field("SpeedBar", &ShopInfoPanelVehicle::SpeedBar)
        .Field("AccelerationBar", &ShopInfoPanelVehicle::AccelerationBar);
}

void ShopInfoPanelVehicle::ShowInfo(const GameItem& incItem) {
    const auto* vehicle = dynamic_cast<const GameItemVehicle*>(&incItem);
    if (!vehicle) {
        Log::Warning("Game Vehicle NULL");
        return;
    }
    ShopInfoPanel::ShowInfo(incItem);
    // Both bars are scaled by maxima shared by all vehicles, so that two vehicles can be compared
    // by the length of their bars.
    ShowBar(SpeedBar, GameItemVehicle::maxSpeed(), vehicle->Speed);
    ShowBar(AccelerationBar, GameItemVehicle::maxAcceleration(), vehicle->Accelation);
}

void ShopInfoPanelSkill::Describe(engine::Description<ShopInfoPanelSkill>& type) {
    type.Extends<ShopInfoPanel>()
        .Field("DamageBar", &ShopInfoPanelSkill::DamageBar)
        .Field("AttackSpeedBar", &ShopInfoPanelSkill::AttackSpeedBar)
        .Field("InfoText", &ShopInfoPanelSkill::InfoText);
}

void ShopInfoPanelSkill::ShowInfo(const GameItem& incItem) {
    const auto* skill = dynamic_cast<const GameItemSkill*>(&incItem);
    if (!skill) {
        Log::Warning("Game Skill NULL.");
        return;
    }
    ShopInfoPanel::ShowInfo(incItem);
    // The skill's type indexes three tables: damage, speed and kSkillDamage. A new skill needs an
    // entry at the same position in each, and reordering SkillType means reordering them all.
    const auto index = static_cast<size_t>(skill->typeSkill);
    ShowBar(DamageBar, GameItemSkill::getMaxDamage(), static_cast<float>(engine::At(GameItemSkill::DamageInfo, index)));
    ShowBar(AttackSpeedBar, kMaxAttackSpeed, static_cast<float>(engine::At(GameItemSkill::AccelerationInfo, index)));
    if (InfoText) InfoText->Text = Capitals(DamageTypeLine(engine::At(kSkillDamage, index)));
}

void ShopInfoPanelSkin::Describe(engine::Description<ShopInfoPanelSkin>& type) {
    type.Extends<ShopInfoPanel>()
        .Field("StatIcons", &ShopInfoPanelSkin::StatIcons)
        .Field("StatRows", &ShopInfoPanelSkin::StatRows);
}

void ShopInfoPanelSkin::ShowInfo(const GameItem& incItem) {
    const auto* skin = dynamic_cast<const GameItemSkin*>(&incItem);
    if (!skin) {
        Log::Warning("Game Skin NULL");
        return;
    }
    ShopInfoPanel::ShowInfo(incItem);
    // Counts the rows filled so far, not the attributes seen: values 5, 0 and 3 fill rows 0 and 1
    // with no gap. Attributes beyond the last row are dropped.
    size_t row = 0;
    for (const StatAttribute& attribute : skin->StatAttributes) {
        if (attribute.value == 0 || row >= StatRows.size()) continue;
        StatView& view = *StatRows[row++];
        // The row may have been hidden while an earlier item was shown.
        view.Host().SetActive(true);
        // Without the icon list a row keeps its icon, name and range, and only its value changes.
        if (StatIcons) {
            const StatIcon definition = StatIcons->GetDefinition(attribute.statType);
            view.SetIcon(definition.icon);
            view.SetName(definition.statShowName);
            view.SetSlider(definition.statMinBonusValue, definition.statMaxBonusValue);
        }
        view.SetValue(attribute.value);
    }
    // Hides the rows this item did not need, which would otherwise still show the stats of the
    // item before.
    for (; row < StatRows.size(); ++row) StatRows[row]->Host().SetActive(false);
}

}  // namespace game
