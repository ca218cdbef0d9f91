#pragma once

#include "game/economy/items/game_item.h"
#include "game/weapons/ammo/ammo_item.h"
#include "game/weapons/holding/weapon_item.h"

namespace game {

class Weapon;

/// A weapon for one of the player's slots.
class GameItemWeapon : public GameItem, public IWeaponItem {
public:
    static constexpr float DamageLimit = 300;

    Ref<game::Weapon> Weapon;  ///< on its template

    /// The best figures among all weapon items, which fill the shop's bars.
    static float maxDamage();
    static float minAttackDelay();

    void Init() override;
    bool SameParametrWithOther(Parameters parametrs) const override;
    bool IsOfKind(ItemsTypes kind) const override { return kind == ItemsTypes::Weapon; }
    /// One in a slot leaves it; another goes into an empty slot that fits it, or, while the shop is open, where the
    /// player chooses.
    void Proceed(StuffManager& stuff, bool equipOnly) override;

    int ItemId() const override { return ID; }
    Ref<game::Weapon> WeaponTemplate() const override { return Weapon; }

    static void Describe(Description<GameItemWeapon>& type);
};

/// One kind of ammunition. Its owned count is the player's stock.
class GameItemAmmo : public GameItem, public IAmmoItem {
public:
    AmmoTypes AmmoType = AmmoTypes::mm9;
    Ref<Object> ammoPrefab;

    void Init() override;
    bool SameParametrWithOther(Parameters parametrs) const override { return StartsWith(parametrs, AmmoType); }
    bool IsOfKind(ItemsTypes kind) const override { return kind == ItemsTypes::PatronContainer; }
    /// Brings the player's stock up to what is owned.
    void Proceed(StuffManager& stuff, bool equipOnly) override;

    int ItemId() const override { return ID; }
    AmmoTypes Ammo() const override { return AmmoType; }
    int RoundsPerStack() const override { return ShopVariables.PerStackAmount; }

    static void Describe(Description<GameItemAmmo>& type);
};

}  // namespace game
