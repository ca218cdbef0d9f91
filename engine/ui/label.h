#pragma once

#include <string>

#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

/// UTF-8 text in a rectangle, with `<color=#RRGGBB>` tags.
class Label : public Graphic {
public:
    std::string Text;
    Ref<engine::Font> Font;      ///< the default one when empty
    float FontSize = 32;         ///< canvas units
    Vec2 Alignment{0.5f, 0.5f};  ///< (0, 0) is bottom left, (1, 1) top right
    bool Wrap = false;
    /// Makes the letters smaller where the text would not fit, as a longer translation may not.
    bool ShrinkToFit = false;
    engine::Color Shadow = engine::Color::Clear();
    /// A strip behind the text and as long as it is, for a busy background.
    engine::Color Backing = engine::Color::Clear();

    /// The room that the text takes in its widget.
    Vec2 TextSize() const;
    /// The size that its letters are drawn at, in canvas units: `FontSize`, or less where it shrinks to fit.
    float ShownFontSize() const;

    void Draw(const Brush& brush, Rect area, engine::Color tint) const override;

    static void Describe(Description<Label>& type);

private:
    /// Everything that the layout depends on.
    struct Request {
        std::string Text;
        Ref<engine::Font> Font;
        float FontSize = 0;
        Vec2 Room;
        bool Wrap = false;
        bool Shrink = false;

        bool operator==(const Request&) const = default;
    };

    /// Brings the layout up to date; false when there is no font.
    bool LayOut(Vec2 room) const;

    mutable Request request_;
    mutable TextLayout layout_;
    mutable float fittedSize_ = 0;
};

}  // namespace engine
