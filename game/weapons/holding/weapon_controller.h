#pragma once

#include <string_view>
#include <vector>

#include "game/actors/combat/weapon_holder.h"
#include "game/weapons/holding/attack_target_parameters.h"
#include "game/weapons/holding/weapon_item.h"
#include "game/weapons/holding/weapon_set.h"
#include "game/weapons/weapon.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class RangedWeapon;

/// Holds a character's weapons, in slots or in a plain list, and turns attack requests into attacks and damage.
/// Its sources are split into attacking and choosing.
class WeaponController : public Component, public IWeaponHolder {
public:
    Ref<engine::SoundSource> AudioSource;
    Ref<engine::Label> AmmoText;
    Ref<engine::Image> WeaponImage;
    std::vector<Ref<Weapon>> Weapons;
    game::WeaponSet WeaponSet;
    Ref<HitEntity> Owner;

    /// May be called again.
    void Initialization();
    void Deinitialization();
    void UpdatePlayerStats();

    Ref<Weapon> CurrentWeapon() const { return currentWeapon; }
    bool CheckIsThisWeaponControllerWeapon(const Weapon& weapon) const { return currentWeapon == weapon; }
    void HideWeapon() const;
    void ShowWeapon() const;
    /// Fills an empty cartridge at once.
    void CheckReloadOnWakeUp() const override;
    void UpdateAmmoText() const;
    void UpdateAmmoText(const RangedWeapon& rangedWeapon) const;

    // These only record the request.
    void Attack() override;
    void Attack(Ref<HitEntity> entity) override;
    void Attack(Vec3 direction) override;

    // The animation calls these when it reaches the moment of the attack.
    void AttackWithWeapon();
    void MeleeWeaponAttack(int attackState) const;

    // Slots. A locked set refuses every change.

    void ChooseSlot(int slotIndex);
    /// The name of the fists' object, which a swimmer falls back to.
    static constexpr std::string_view FistsName = "Fists";

    void ActivateFists();
    /// Returns the id of the item that the slot held (0 for none), or -1 when refused. A temporary weapon has
    /// endless ammunition and is not saved.
    int EquipWeapon(const IWeaponItem& weaponItem, int slotIndex, bool temporary);
    void UnEquipWeapon(int slotIndex);
    /// Replaces the slot's instance by one of its template.
    void UpdateWeaponSlotPlaceholder(int slotIndex);
    static WeaponSlotTypes GetTargetSlot(const Weapon& incWeapon);
    bool WeaponSlotIsEmpty(int targetSlotIndex) const { return WeaponSet.SlotIsEmpty(targetSlotIndex); }
    void LockWeponSet() { WeaponSet.Locked = true; }
    void UnlockWeponSet() { WeaponSet.Locked = false; }

    // The list

    void SwitchWeapon(bool right);
    void InitWeapon(int index);
    void GetWeapon(int index);
    /// By object name; the first when none has it.
    void GetWeapon(std::string_view name);
    /// Passes over empty guns. False too when there is nothing to choose from.
    bool ActivateWeaponByType(WeaponArchetype weapArchetype) override;
    void AddWeaponInList(Weapon& newWeapon);
    void RemoveWeaponFromList(Weapon& oldWeapon);

    // What the body that holds it asks

    WeaponArchetype HeldArchetype() const override;
    RangedWeaponType HeldRangedType() const override;
    std::optional<AmmoTypes> HeldAmmoType() const override;
    bool HeldWeaponHasAmmo() const override;
    void PutWeaponAway() override;
    AttackState AttackStateFor(bool attack) const override;

    static void Describe(Description<WeaponController>& type);

private:
    void OnExitToMenu();

    void Wield(Ref<Weapon> weapon);
    void InitWeapon();
    void DeInitWeapon(Ref<Weapon> weapon) const;
    bool MayChange(int slotIndex) const {
        return !WeaponSet.Locked && engine::IsValidIndex(WeaponSet.Slots, slotIndex);
    }

    void PerformAttackEvent(Weapon& weapon) const;
    void InflictDamageEvent(Weapon& weapon, Ref<HitEntity> owner, HitEntity& victim, Vec3 hitPos, Vec3 hitVector,
                            float defenceReduction) const;
    void AmmoChanged(Weapon& weapon) const;
    void RechargeStarted(Weapon& weapon) const;
    void MakeShotFireKick(float kickPower) const;

    Ref<Weapon> currentWeapon;
    int currentSlotIndex = 0;
    int currentWeaponIndex = 0;
    AttackTargetParameters attackTargetParameters;
    Ref<IHero> hero;
    float meleeWeaponDamageMultipler = 1;
};

}  // namespace game
