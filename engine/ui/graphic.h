#pragma once

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"

namespace engine {

class Brush;
class Material;

/// Something drawn in the rectangle of the widget on its object. An object has at most one.
class Graphic : public Component {
public:
    engine::Color Color;
    /// A second alpha, apart from the colour's.
    float Fade = 1;
    /// Multiplies the colour. A control sets it to show that it is pressed or cannot be used.
    engine::Color Shade;
    /// Whether pointers hit it, visible or not.
    bool StopsPointers = false;
    /// Lays its shader's finish over the graphic; none draws it plainly.
    Ref<engine::Material> Material;

    /// Takes `Fade` evenly to that value, replacing a fade under way.
    void FadeTo(float fade, float seconds, Clock clock = Clock::Game);

    virtual void Draw(const Brush& brush, Rect area, engine::Color tint) const = 0;
    /// Whether a pointer at that screen point inside the rectangle hits it; a graphic with holes says no over them.
    virtual bool IsHitAt(Vec2 /*screenPoint*/) const { return true; }

    static void Describe(Description<Graphic>& type);

private:
    Tween fading_;
};

}  // namespace engine
