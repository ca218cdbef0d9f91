#pragma once

#include "game/kit/image_transitor.h"

namespace game {

/// An image with an active and an inactive look.
struct ActivableImage {
    Ref<engine::Image> image;
    ImageTransitor transitor;

    void AddTransitor(const ImageTransitor& added) { transitor = transitor + added; }
    void SetState(bool active) { transitor.SetState(*image, active); }
    bool CheckState(bool active) const { return transitor.CheckState(image, active); }

    static void Describe(Description<ActivableImage>& type);
};

/// A weapon's rarity, which picks the look of its slot.
enum class LevelWeapon { Normal, Common, Rage, Epic, Legendary };

/// An ActivableImage that other components can refer to.
class ActivableImageComponent : public Component {
public:
    LevelWeapon levelWeapon = LevelWeapon::Normal;
    ActivableImage activableImage;

    engine::Image& Image() const { return *activableImage.image; }
    ImageTransitor& Transitor() { return activableImage.transitor; }

    void AddTransitor(const ImageTransitor& added) { activableImage.AddTransitor(added); }
    void SetState(bool active) { activableImage.SetState(active); }
    bool CheckState(bool active) const { return activableImage.CheckState(active); }

    static void Describe(Description<ActivableImageComponent>& type);
};

}  // namespace game
