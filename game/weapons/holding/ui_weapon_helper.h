#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace game {

class ActivableImageComponent;
struct WeaponSlot;

/// The weapon panel's button for one of the player's slots.
class UIWeaponHelper : public Component {
public:
    int RelatedSlotIndex = 0;
    Ref<engine::Button> Button;  ///< the one on its object when empty
    Ref<ActivableImageComponent> ButtonIcon;
    Ref<ActivableImageComponent> WeaponIcon;
    Ref<Object> VideoAds;  ///< the badge of a locked slot
    Ref<engine::Sprite> EmptySlotIcon;

    /// Takes the slot's weapon in hand, or offers a locked slot for sale.
    void OnClick();
    void UpdateImage();

    static void Describe(Description<UIWeaponHelper>& type);

private:
    void OnEnable() override { UpdateImage(); }

    /// Null when the present player model has fewer slots.
    const WeaponSlot* RelatedSlot() const;
    bool SlotIsLocked() const;
    void SizeIcon() const;
};

}  // namespace game
