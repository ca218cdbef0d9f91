/*
 * Restyles slot images in two passes that share one pattern: find the child components by object
 * name, then write their image and their transition records. Backgrounds pick a sprite by rarity,
 * icons by their position in the list. The lists persist between calls, so back works on whatever
 * was collected before.
 */
#include "game/kit/get_reference.h"

#include "engine/reflect/description.h"
#include "engine/ui/image.h"

namespace game {

ENGINE_TYPE(GetReference);

void GetReference::Describe(Description<GetReference>& type) {
    type.Field("listBack", &GetReference::listBack)
        .Field("listIcon", &GetReference::listIcon)
        .Field("color", &GetReference::color)
        .Field("offSetActiveScale", &GetReference::offSetActiveScale)
        .Field("offSetInActiveScale", &GetReference::offSetInActiveScale)
        .Field("listWeaponSprite", &GetReference::listWeaponSprite)
        .Field("ListSprite", &GetReference::ListSprite)
        .Method("BomBom", &GetReference::BomBom)
        .Method("back", &GetReference::back)
        .Method("Icon", &GetReference::Icon)
        .Method("MainIcon", &GetReference::MainIcon);
}

void GetReference::BomBom() {
    Collect("back", listBack);
    back();
}

void GetReference::back() {
    for (const Ref<ActivableImageComponent>& slot : listBack) {
        const Ref<engine::Sprite> sprite = engine::At(ListSprite, static_cast<int>(slot->levelWeapon));
        Restyle(*slot, sprite);
        // Both states get the same sprite, and Restyle does the same with the colour, so only the
        // scale tells active from inactive.
        slot->Transitor().spriteSwapData = {sprite, sprite};
        slot->Transitor().transition =
            ImageTransition::ColorTint | ImageTransition::SpriteSwap | ImageTransition::Scale;
    }
}

void GetReference::Icon() {
    Collect("Icon", listIcon);
    for (const Ref<ActivableImageComponent>& icon : listIcon) {
        icon->Image().Color = Color::White();
        // Without flags the records stay stored but no longer apply, so a switch of state shows
        // the default sprite and leaves colour and scale alone.
        icon->Transitor().transition = ImageTransition::None;
    }
}

// Icon has to run first, since it fills the list. The flags it cleared stay cleared, so of what
// Restyle writes here only the white colour and the sprite show.
void GetReference::MainIcon() {
    Icon();
    for (std::size_t i = 0; i < listIcon.size(); ++i) Restyle(*listIcon[i], engine::At(listWeaponSprite, i));
}

// Adds only slots that are not listed yet, so running it again keeps the earlier entries at their
// index, on which the pairing with listWeaponSprite depends.
void GetReference::Collect(std::string_view name, std::vector<Ref<ActivableImageComponent>>& list) const {
    for (const auto& slot : Host().FindAllInChildren<ActivableImageComponent>()) {
        if (slot->Host().Name() == name) engine::AddUnique(list, slot);
    }
}

void GetReference::Restyle(ActivableImageComponent& slot, Ref<engine::Sprite> sprite) const {
    slot.Image().Color = Color::White();
    slot.Image().Sprite = slot.Transitor().defaultSprite = sprite;
    slot.Transitor().scaleData = {offSetActiveScale, offSetInActiveScale};
    slot.Transitor().colorTintData = {color, color};
}

}  // namespace game
