#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/math/matrix.h"

namespace engine {

class Bitmap;
class Overlay;
class TextLayout;
class Typeface;

/// Adds shapes given in a widget's own space to the overlay. No picture means plain colour.
class Brush {
public:
    static constexpr Rect kWholePicture{0, 0, 1, 1};

    /// `clip` is in screen pixels.
    Brush(Overlay& overlay, const Mat4& toScreen, std::optional<Rect> clip = {});

    void Quad(Rect area, Color color, const Bitmap* picture = nullptr, Rect uv = kWholePicture) const;
    /// Stretches the picture's middle only. The border is `border` units wide, and `uvBorder` of the picture.
    void Sliced(Rect area, Color color, const Bitmap* picture, float border, Vec2 uvBorder) const;
    /// The part of the picture that a clock's hand sweeps from twelve in that fraction of a turn.
    void Pie(Rect area, Color color, const Bitmap* picture, float fraction) const;

    struct TextStyle {
        float Size = 0;
        Vec2 Alignment;  ///< (0, 0) is bottom left, (1, 1) top right
        Color Tint;
        bool UseColorTags = true;
    };
    void Text(Rect area, const TextLayout& text, Typeface& face, const TextStyle& style) const;

private:
    Overlay& overlay_;
    Mat4 toScreen_;
};

}  // namespace engine
