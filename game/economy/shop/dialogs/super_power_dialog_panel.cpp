/*
 * Equips the chosen ability into a numbered slot and paints the slots with the abilities now in
 * them. Active and passive slots are two separate lists, both indexed by SlotIndex, so the
 * helper's Active flag decides which list a number refers to.
 */
#include "game/economy/shop/dialogs/super_power_dialog_panel.h"

#include "engine/reflect/description.h"
#include "game/economy/items/ability_items.h"
#include "game/economy/loadout/player_ability_manager.h"
#include "game/economy/loadout/stuff_manager.h"

namespace game {
namespace {

bool IsActiveSlot(const DialogSlotHelper& helper) {
    // The reference cast throws std::bad_cast for another type, so this dialog's DialogHelpers
    // must all be DialogSuperpowerSlotHelper.
    return dynamic_cast<const DialogSuperpowerSlotHelper&>(helper).Active;
}

}  // namespace

ENGINE_TYPE(DialogSuperpowerSlotHelper);
ENGINE_TYPE(SuperPowerDialogPanel);

void DialogSuperpowerSlotHelper::Describe(Description<DialogSuperpowerSlotHelper>& type) {
    type.Extends<DialogSlotHelper>().Field("Active", &DialogSuperpowerSlotHelper::Active);
}

void SuperPowerDialogPanel::ProceedSlot(DialogSlotHelper& helper) {
    StuffManager::Instance()->EquipAbility(*currItem.As<GameItemAbility>(), helper.SlotIndex);
    Deinit();
}

bool SuperPowerDialogPanel::CheckAvailable(DialogSlotHelper& helper, Ref<GameItem> item) const {
    const auto ability = item.As<GameItemAbility>();
    // An item that is not an ability leaves the slot unavailable. ProceedSlot dereferences the
    // same cast, relying on its click coming from an interactable button.
    return ability && ability->IsActive == IsActiveSlot(helper);
}

Ref<engine::Sprite> SuperPowerDialogPanel::GetImage(const DialogSlotHelper& helper) const {
    const auto slots =
        IsActiveSlot(helper) ? PlayerAbilityManager::ActiveAbilities() : PlayerAbilityManager::PasiveAbilities();
    const Ref<GameItemAbility> ability = engine::At(slots, helper.SlotIndex);
    return ability ? ability->ShopVariables.ItemIcon : nullptr;
}

}  // namespace game
