#pragma once

#include <vector>

#include "game/kit/activable_image.h"

namespace game {

/// An authoring tool that restyles the slot buttons below it by weapon rarity. Its lists only grow.
class GetReference : public Component {
public:
    std::vector<Ref<ActivableImageComponent>> listBack;
    std::vector<Ref<ActivableImageComponent>> listIcon;
    Ref<PaletteColor> color;
    Vec3 offSetActiveScale;
    Vec3 offSetInActiveScale;
    std::vector<Ref<engine::Sprite>> listWeaponSprite;  ///< one for each icon
    std::vector<Ref<engine::Sprite>> ListSprite;        ///< by LevelWeapon

    /// Collects the backgrounds, and styles them.
    void BomBom();
    /// Gives each collected background the sprite of its rarity.
    void back();
    /// Collects the icons, and makes them plain white.
    void Icon();
    /// Like Icon, and gives each its weapon's sprite.
    void MainIcon();

    static void Describe(Description<GetReference>& type);

private:
    void Collect(std::string_view name, std::vector<Ref<ActivableImageComponent>>& list) const;
    void Restyle(ActivableImageComponent& slot, Ref<engine::Sprite> sprite) const;
};

}  // namespace game
