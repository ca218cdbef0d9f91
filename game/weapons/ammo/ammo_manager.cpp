/*
 * Keeps a list of ammunition stocks, each a child object holding a JointAmmoContainer, and finds
 * them by kind. Lookups call Init first, so the stocks placed in content are gathered on first use
 * whatever the order of calls. Adding, creating and refreshing all go through GetContainer, which
 * keeps CreateContainer from making a second stock of a kind.
 */
#include "game/weapons/ammo/ammo_manager.h"

#include "engine/reflect/description.h"
#include "game/economy/shop/shop_manager.h"
#include "game/weapons/ammo/joint_ammo_container.h"
#include "game/weapons/holding/hero_manager.h"
#include "game/weapons/holding/weapon_controller.h"

namespace game {

ENGINE_TYPE(AmmoManager);

void AmmoManager::Init() {
    // The flag is set before the work, so the search and the reading of counts happen once.
    if (std::exchange(inited, true)) return;
    ammoContainers = Host().FindAllInChildren<JointAmmoContainer>();
    for (const Ref<JointAmmoContainer>& container : ammoContainers) container->UpdateAmmo();
}

Ref<JointAmmoContainer> AmmoManager::GetContainer(AmmoTypes type) {
    Init();
    for (const Ref<JointAmmoContainer>& container : ammoContainers) {
        if (container->GameItemAmmo->Ammo() == type) return container;
    }
    // An empty reference means that there is no stock of this kind; callers have to check for it.
    return {};
}

bool AmmoManager::HasContainers() {
    Init();
    return !ammoContainers.empty();
}

void AmmoManager::CreateContainer(IAmmoItem& item) {
    if (GetContainer(item.Ammo())) return;
    auto& container = Host().CreateChild(engine::EnumName(item.Ammo())).Add<JointAmmoContainer>();
    container.GameItemAmmo = item;
    // One stack is the starting count; UpdateAmmo below replaces it when the shop has a saved
    // value for the item.
    container.SetAmmoCount(item.RoundsPerStack());
    if (ShopManager::HasBIValue(item.ItemId(), false)) container.UpdateAmmo();
    // Init does not search again, so a new stock has to be added to the list by hand.
    ammoContainers.emplace_back(container);
}

void AmmoManager::AddContainer(IAmmoItem& item) {
    const Ref<JointAmmoContainer> container = GetContainer(item.Ammo());
    if (container && container->GameItemAmmo->ItemId() == item.ItemId())
        return container->AddRounds(item.RoundsPerStack());
    CreateContainer(item);
}

void AmmoManager::AddAmmo(AmmoTypes type) {
    const Ref<JointAmmoContainer> container = GetContainer(type);
    // None is refused even if a stock of that kind exists.
    if (!container || type == AmmoTypes::None) return;
    container->AddRounds(container->GameItemAmmo->RoundsPerStack());
    // Saved after the rounds are added, so that the new count is the one stored.
    container->SaveAmmo();
    container->ShowCount();
}

void AmmoManager::UpdateAmmo(AmmoTypes type) {
    if (const Ref<JointAmmoContainer> container = GetContainer(type)) container->UpdateAmmo();
}

// The rounds in the gun count as spent until it is put away.
void AmmoManager::OnAppQuit() {
    const Ref<IHeroManager> heroes = IHeroManager::instance;
    // Does nothing when there is no hero manager or it has no default weapons.
    if (heroes && heroes->DefaultHeroWeapons()) heroes->DefaultHeroWeapons()->Deinitialization();
}

}  // namespace game
