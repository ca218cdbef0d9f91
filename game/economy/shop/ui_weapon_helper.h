#pragma once

#include <string>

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

    /// The name of a slot's button: "Weapon1" for the first slot, and so on. The first keeps its icon's own size.
    static std::string ButtonName(int slotIndex) { return "Weapon" + std::to_string(slotIndex + 1); }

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
