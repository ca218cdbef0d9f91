#pragma once

#include "game/kit/palette_color.h"
#include "game/kit/transitions.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

/// The active and the inactive look of an image, and which of their parts apply.
struct ImageLooks {
    struct SpriteSwapData {
        Ref<engine::Sprite> activeSprite;
        Ref<engine::Sprite> inactiveSprite;

        Ref<engine::Sprite> For(bool active) const { return active ? activeSprite : inactiveSprite; }
        static void Describe(Description<SpriteSwapData>& type);
    };
    struct ColorTintData {
        Ref<PaletteColor> activeColor;
        Ref<PaletteColor> inactiveColor;

        Color For(bool active) const { return (active ? activeColor : inactiveColor)->color; }
        static void Describe(Description<ColorTintData>& type);
    };
    struct ScaleData {
        Vec3 activeScale = Vec3::One();
        Vec3 inactiveScale = Vec3::One();

        Vec3 For(bool active) const { return active ? activeScale : inactiveScale; }
        static void Describe(Description<ScaleData>& type);
    };

    ImageTransition transition = ImageTransition::None;
    SpriteSwapData spriteSwapData;
    ColorTintData colorTintData;
    ScaleData scaleData;

    bool Has(ImageTransition flag) const { return HasFlag(transition, flag); }
    /// Takes over the records that apply in `other`. Its own flags stay.
    void TakeRecordsOf(const ImageLooks& other);

    static void Describe(Description<ImageLooks>& type);
};

/// Switches one image between its two looks.
struct ImageTransitor : ImageLooks {
    /// Shown when no sprite swap applies. When empty, it is taken from the image at the first switch.
    Ref<engine::Sprite> defaultSprite;

    Ref<engine::Sprite> Sprite(bool active = true) const;
    void SetState(engine::Image& image, bool active);
    /// Whether the image shows that state already.
    bool CheckState(Ref<engine::Image> image, bool active) const;

    static void Describe(Description<ImageTransitor>& type);
};

/// Applies what either applies; where both do, the right one wins.
ImageTransitor operator+(ImageTransitor left, const ImageTransitor& right);

}  // namespace game
