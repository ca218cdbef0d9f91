#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

/// The way in which an image grows with its fill.
enum class FillMode { Rightwards, Upwards, Clockwise };

/// A sprite, or without one a rectangle of plain colour.
class Image : public Graphic {
public:
    Ref<engine::Sprite> Sprite;
    /// The part that is shown, 0 to 1.
    float Fill = 1;
    engine::FillMode FillMode = FillMode::Rightwards;
    bool KeepAspect = false;

    void Draw(const Brush& brush, Rect area, engine::Color tint) const override;

    static void Describe(Description<Image>& type);
};

}  // namespace engine
