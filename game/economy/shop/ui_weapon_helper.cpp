/*
 * Draws the button of one weapon slot and answers its click. UpdateImage reads the slot afresh and
 * settles on one of three looks: a weapon, a weaponless locked slot for sale, or an empty button
 * that can't be pressed. OnClick either starts the purchase, which runs UpdateImage again
 * afterwards, or chooses the slot and closes the panel. The slot's state isn't kept here, so a
 * change to it shows only after the next UpdateImage.
 */
#include "game/economy/shop/ui_weapon_helper.h"

#include "engine/reflect/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "game/economy/shop/dialogs/weapon_dialog_panel.h"
#include "game/economy/shop/shop_manager.h"
#include "game/kit/activable_image.h"
#include "game/services/analytics/app_event_tracker.h"
#include "game/weapons/holding/hero_manager.h"
#include "game/weapons/holding/weapon_controller.h"
#include "game/weapons/shot_effects/weapon_manager.h"

namespace game {
namespace {

constexpr float kIconEnlargement = 1.5f;

}  // namespace

ENGINE_TYPE(UIWeaponHelper);

void UIWeaponHelper::Describe(Description<UIWeaponHelper>& type) {
    type.Field("RelatedSlotIndex", &UIWeaponHelper::RelatedSlotIndex)
        .Field("Button", &UIWeaponHelper::Button)
        .Field("ButtonIcon", &UIWeaponHelper::ButtonIcon)
        .Field("WeaponIcon", &UIWeaponHelper::WeaponIcon)
        .Field("VideoAds", &UIWeaponHelper::VideoAds)
        .Field("EmptySlotIcon", &UIWeaponHelper::EmptySlotIcon)
        .Method("OnClick", &UIWeaponHelper::OnClick)
        .Method("UpdateImage", &UIWeaponHelper::UpdateImage);
}

const WeaponSlot* UIWeaponHelper::RelatedSlot() const {
    const auto& slots = IHeroManager::Instance()->HeroWeapons()->WeaponSet.Slots;
    return engine::IsValidIndex(slots, RelatedSlotIndex) ? &slots[RelatedSlotIndex] : nullptr;
}

// A missing slot counts as not locked, so UpdateImage neither offers it for sale nor makes its
// button pressable.
bool UIWeaponHelper::SlotIsLocked() const {
    return RelatedSlot() && !RelatedSlot()->Available();
}

void UIWeaponHelper::OnClick() {
    if (SlotIsLocked()) {
        // A slot that can be locked needs its BuyToUnlock item, which is dereferenced here.
        return WeaponDialogPanel::BuyWeaponSlot(*RelatedSlot()->BuyToUnlock, {this, &UIWeaponHelper::UpdateImage});
    }
    IHeroManager::Instance()->HeroWeapons()->ChooseSlot(RelatedSlotIndex);
    WeaponManager::Instance()->CloseWeaponPanel();
    // The event is named after the sprite that the icon shows, so it relies on UpdateImage having
    // set one.
    AppEventTracker::Push_WeaponMenuEvent(WeaponIcon->Image().Sprite->Name(),
                                          Feature_WEAPON_MENU::ACTION_NAME::_choose_weapon,
                                          Feature_WEAPON_MENU::ACTION_TYPE::_action);
}

void UIWeaponHelper::UpdateImage() {
    if (!Button) Button = Host().Get<engine::Button>();
    const Ref<Weapon> weapon = RelatedSlot() ? RelatedSlot()->WeaponPrefab : nullptr;
    const bool isForSale = !weapon && SlotIsLocked();

    Button->Interactable = weapon || isForSale;
    ButtonIcon->SetState(static_cast<bool>(weapon));
    WeaponIcon->SetState(static_cast<bool>(weapon));
    VideoAds->SetActive(isForSale);
    const Ref<engine::Sprite> emptyIcon =
        isForSale ? ShopManager::Instance()->ShopIcons.LockedSlotSprite : EmptySlotIcon;
    // Assigned after SetState, so the slot's own picture replaces any that the state change may
    // have put there.
    WeaponIcon->Image().Sprite = weapon ? weapon->image : emptyIcon;
    SizeIcon();
}

void UIWeaponHelper::SizeIcon() const {
    const engine::Image& icon = WeaponIcon->Image();
    if (!icon.Sprite) return;
    // With a native size of 100 by 60, the icon on "Weapon1" stays 100 by 60 and the others become
    // 150 by 90.
    const float enlargement = Host().Name() == ButtonName(0) ? 1 : kIconEnlargement;
    icon.Host().Get<engine::Widget>().SetSize(icon.Sprite->NativeSize() * enlargement);
}

}  // namespace game
