#include "game/weapons/ammo/joint_ammo_container.h"

#include "engine/reflect/description.h"
#include "game/economy/shop/shop_manager.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/ui/config.h"
#include "game/ui/hud/player_equipment_ammo_display.h"
#include "game/weapons/holding/weapon_controller.h"
#include "game/weapons/ranged/ranged_weapon.h"

namespace game {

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
    ShopManager::SetBIValue(GameItemAmmo->ItemId(), AmmoCount(), false);
    if (const auto display = Config::playerEquipmentAmmoDisplay) display->ammoTypes = GameItemAmmo->Ammo();
    if (const Ref<Object> button = ShopManager::Instance()->Ammobutton) button->SetActive(AmmoCount() < 1);
}

void JointAmmoContainer::ShowCount() const {
    const Ref<WeaponController> holder = PlayerManager::instance ? PlayerManager::instance->WeaponController : nullptr;
    const Ref<RangedWeapon> gun = holder ? holder->CurrentWeapon().As<RangedWeapon>() : nullptr;
    if (gun && gun->AmmoContainer == this) holder->UpdateAmmoText(*gun);
}

void EnergyAmmoContainer::Describe(Description<EnergyAmmoContainer>& type) {
    type.Extends<JointAmmoContainer>().Field("IsPlayer", &EnergyAmmoContainer::IsPlayer);
}

int EnergyAmmoContainer::GetAmmoCount() const {
    if (!IsPlayer) return JointAmmoContainer::GetAmmoCount();
    return engine::ToInt(PlayerManager::Instance()->Player->stats.stamina.Current);
}

}  // namespace game
