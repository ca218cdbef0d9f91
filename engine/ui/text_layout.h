#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/ui/typeface.h"

namespace engine {

/// Text broken into lines, with its `<color=#RRGGBB>` tags resolved. Lengths are in multiples of the font size.
class TextLayout {
public:
    struct Letter {
        char32_t Code = 0;
        float Advance = 0;
        std::optional<Color> Tint;  ///< set inside a colour tag
    };
    struct Line {
        std::vector<Letter> Letters;
        float Width = 0;
    };

    struct PlacedGlyph {
        engine::Glyph Glyph;
        Rect Box;
        std::optional<Color> Tint;
    };

    TextLayout() = default;
    /// Lines break at spaces to stay within `maxWidth`; a longer word stays whole.
    TextLayout(std::string_view text, Typeface& face, float maxWidth = kInfinity);

    const std::vector<Line>& Lines() const { return lines_; }
    Vec2 Size() const { return size_; }

    /// The visible glyphs, for text of `fontSize` aligned in `area` and drawn from glyphs of `pixelSize`.
    std::vector<PlacedGlyph> Place(Typeface& face, Rect area, Vec2 alignment, float fontSize, int pixelSize) const;

private:
    void AddLine(std::vector<Letter> letters);

    std::vector<Line> lines_;
    Vec2 size_;
};

}  // namespace engine
