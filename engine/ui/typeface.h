#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/math/geometry.h"
#include "engine/render/bitmap.h"

namespace engine {

/// A character drawn at one size, and its place in the atlas.
struct Glyph {
    const Bitmap* Page = nullptr;  ///< none for a blank
    Rect Uv;
    Rect Box;  ///< pixels from the pen, which is on the baseline
};

/// The outlines of a TrueType font: measures characters, and draws them into an atlas as they are asked for.
class Typeface {
public:
    /// Throws InputError when the bytes are no scalable font.
    explicit Typeface(std::string file);
    ~Typeface();

    const std::string& File() const { return file_; }

    // Measures are fractions of the font size, so that text wraps alike on every screen.
    float Advance(char32_t code);
    float Ascent() const;
    float LineHeight() const;

    Glyph GlyphOf(char32_t code, int pixelSize);

private:
    struct Outlines;

    /// Throws InputError unless the font can draw what every text needs; a damaged font would draw nothing.
    void CheckEssentials() const;
    Glyph Rasterise(char32_t code, int pixelSize);
    /// Moves the atlas cursor to free space of that size.
    void MakeRoom(int width, int height);

    std::string file_;
    std::unique_ptr<Outlines> outlines_;
    std::map<char32_t, float> advances_;
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;

    std::deque<Bitmap> pages_;
    std::size_t page_ = 0;
    int cursorX_ = 0;
    int cursorY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace engine
