#include "game/weapons/ammo/ammo_manager.h"

#include "engine/reflect/description.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/weapons/ammo/joint_ammo_container.h"
#include "game/weapons/holding/hero_manager.h"
#include "game/weapons/holding/weapon_controller.h"

namespace game {

ENGINE_TYPE(AmmoManager);

void AmmoManager::Init() {
    if (std::exchange(inited, true)) return;
    ammoContainers = Host().FindAllInChildren<JointAmmoContainer>();
    for (const Ref<JointAmmoContainer>& container : ammoContainers) container->UpdateAmmo();
}

Ref<JointAmmoContainer> AmmoManager::GetContainer(AmmoTypes type) {
    Init();
    for (const Ref<JointAmmoContainer>& container : ammoContainers) {
        if (container->GameItemAmmo->AmmoType == type) return container;
    }
    return {};
}

bool AmmoManager::HasContainers() {
    Init();
    return !ammoContainers.empty();
}

void AmmoManager::CreateContainer(GameItemAmmo& item) {
    if (GetContainer(item.AmmoType)) return;
    auto& container = Host().CreateChild(engine::EnumName(item.AmmoType)).Add<JointAmmoContainer>();
    container.GameItemAmmo = item;
    container.SetAmmoCount(item.ShopVariables.PerStackAmount);
    if (ShopManager::HasBIValue(item.ID, false)) container.UpdateAmmo();
    ammoContainers.emplace_back(container);
}

void AmmoManager::AddContainer(GameItemAmmo& item) {
    const Ref<JointAmmoContainer> container = GetContainer(item.AmmoType);
    if (container && container->GameItemAmmo->ID == item.ID)
        return container->AddRounds(item.ShopVariables.PerStackAmount);
    CreateContainer(item);
}

void AmmoManager::AddAmmo(AmmoTypes type) {
    const Ref<JointAmmoContainer> container = GetContainer(type);
    if (!container || type == AmmoTypes::None) return;
    container->AddRounds(container->GameItemAmmo->ShopVariables.PerStackAmount);
    container->SaveAmmo();
    container->ShowCount();
}

void AmmoManager::UpdateAmmo(AmmoTypes type) {
    if (const Ref<JointAmmoContainer> container = GetContainer(type)) container->UpdateAmmo();
}

// The rounds in the gun count as spent until it is put away.
void AmmoManager::OnAppQuit() {
    const Ref<IHeroManager> heroes = IHeroManager::current;
    if (heroes && heroes->DefaultHeroWeapons()) heroes->DefaultHeroWeapons()->Deinitialization();
}

}  // namespace game
