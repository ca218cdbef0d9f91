#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

class Typeface;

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

    TextLayout() = default;
    /// Lines break at spaces to stay within `maxWidth`; a longer word stays whole.
    TextLayout(std::string_view text, Typeface& face, float maxWidth = kInfinity);

    const std::vector<Line>& Lines() const { return lines_; }
    Vec2 Size() const { return size_; }

private:
    void AddLine(std::vector<Letter> letters);

    std::vector<Line> lines_;
    Vec2 size_;
};

}  // namespace engine
