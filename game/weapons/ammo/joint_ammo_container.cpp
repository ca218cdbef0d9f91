/*
 * Keeps an ammunition count in memory and moves it to and from the shop's stored values under the
 * item's id. UpdateAmmo overwrites the count in memory with the stored one, so rounds that were
 * added but not yet saved with SaveAmmo are lost by it. The energy variant answers the count from
 * stamina when it belongs to the player.
 */
#include "game/weapons/ammo/joint_ammo_container.h"

#include "engine/reflect/description.h"
#include "game/actors/body/hero.h"
#include "game/actors/stats/character_stat.h"
#include "game/economy/shop/shop_manager.h"
#include "game/weapons/holding/hero_manager.h"
#include "game/weapons/holding/weapon_controller.h"
#include "game/weapons/ranged/ranged_weapon.h"

namespace game {
namespace {

engine::RunState<engine::Event<AmmoTypes>> ammoSaved;

}  // namespace

ENGINE_TYPE(JointAmmoContainer);
ENGINE_TYPE(EnergyAmmoContainer);

void JointAmmoContainer::Describe(Description<JointAmmoContainer>& type) {
    type.Field("GameItemAmmo", &JointAmmoContainer::GameItemAmmo);
}

void JointAmmoContainer::UpdateAmmo() {
    ammoCount = ShopManager::GetBIValue(GameItemAmmo->ItemId(), false);
    ShowCount();
}

void JointAmmoContainer::SaveAmmo() const {
    // AmmoCount goes through the virtual GetAmmoCount, so a player's energy stock stores its
    // stamina here and not ammoCount.
    ShopManager::SetBIValue(GameItemAmmo->ItemId(), AmmoCount(), false);
    ammoSaved->Raise(GameItemAmmo->Ammo());
    if (const Ref<Object> button = ShopManager::Instance()->Ammobutton) button->SetActive(AmmoCount() < 1);
}

engine::Event<AmmoTypes>& JointAmmoContainer::OnAmmoSaved() {
    return *ammoSaved;
}

void JointAmmoContainer::ShowCount() const {
    const Ref<WeaponController> holder = IHeroManager::instance ? IHeroManager::instance->HeroWeapons() : nullptr;
    const Ref<RangedWeapon> gun = holder ? holder->CurrentWeapon().As<RangedWeapon>() : nullptr;
    // Another stock may change while this gun is in hand, and must not redraw a counter that isn't
    // its own.
    if (gun && gun->AmmoContainer == this) holder->UpdateAmmoText(*gun);
}

void EnergyAmmoContainer::Describe(Description<EnergyAmmoContainer>& type) {
    type.Extends<JointAmmoContainer>().Field("IsPlayer", &EnergyAmmoContainer::IsPlayer);
}

int EnergyAmmoContainer::GetAmmoCount() const {
    if (!IsPlayer) return JointAmmoContainer::GetAmmoCount();
    return engine::ToInt(IHeroManager::Instance()->Hero()->Stamina().Current);
}

}  // namespace game
