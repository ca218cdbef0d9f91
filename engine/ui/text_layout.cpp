/*
 * Turns tagged UTF-8 text into measured lines, and those into positioned glyph boxes. The
 * constructor reads the letters once, resolving colour tags on the way, and then cuts them into
 * lines by width. Place walks the stored lines for a given area and size. It needs the typeface
 * that the constructor measured with, because the advances are stored while ascent, line height
 * and glyphs are asked for again.
 */
#include "engine/ui/text_layout.h"

#include <charconv>

#include "engine/base/utf8.h"
#include "engine/ui/typeface.h"

namespace engine {
namespace {

using Letter = TextLayout::Letter;

constexpr std::u32string_view kOpenTag = U"<color=";
constexpr std::u32string_view kCloseTag = U"</color>";

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", Color::White()},   {"black", Color::Black()}, {"grey", Color::Grey()},
    {"red", Color::Red()},       {"green", Color::Green()}, {"blue", Color::Blue()},
    {"yellow", Color::Yellow()}, {"cyan", Color::Cyan()},   {"orange", Color::Hex(0xFFA500)},
};

/// A name, #RRGGBB or #RRGGBBAA.
std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, color] : kNamedColors) {
        if (text == name) return color;
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and is
    // refused. Eight digits at most always fit the 32 bits.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // With nine characters the last two digits are alpha: #FF000080 splits into FF0000 and 0x80 /
    // 255, about 0.5.
    return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, (value & 0xFF) / 255.f);
}

/// Applies and removes the tag at the front of the text. What is no valid tag stays, and is shown.
bool TakeTag(std::u32string_view& text, std::vector<Color>& open) {
    // Open colours form a stack, so closing an inner tag brings back the outer colour. A closing
    // tag with nothing open falls through and is shown as text.
    if (text.starts_with(kCloseTag) && !open.empty()) {
        open.pop_back();
        text.remove_prefix(kCloseTag.size());
        return true;
    }
    if (!text.starts_with(kOpenTag)) return false;
    const std::size_t end = text.find(U'>');
    if (end == text.npos) return false;
    const auto color = ParseColor(EncodeUtf8(text.substr(kOpenTag.size(), end - kOpenTag.size())));
    if (!color) return false;
    open.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

std::vector<Letter> ReadLetters(std::string_view utf8, Typeface& face) {
    const std::u32string codes = DecodeUtf8(utf8);
    std::vector<Letter> letters;
    std::vector<Color> open;
    for (std::u32string_view rest = codes; !rest.empty();) {
        // A refused tag loses only its "<" as a letter below; the loop then goes on with the
        // character after it.
        if (TakeTag(rest, open)) continue;
        const char32_t code = rest.front() == U'\t' ? U' ' : rest.front();
        rest.remove_prefix(1);
        if (code == U'\r') continue;
        letters.push_back({code, face.Advance(code), open.empty() ? std::nullopt : std::optional(open.back())});
    }
    return letters;
}

/// The index of the space or line feed that ends the line starting at `first`, or the text's length.
std::size_t LineEnd(const std::vector<Letter>& letters, std::size_t first, float maxWidth) {
    std::optional<std::size_t> lastSpace;
    float width = 0;
    for (std::size_t i = first; i < letters.size(); ++i) {
        if (letters[i].Code == U'\n') return i;
        if (letters[i].Code == U' ') lastSpace = i;
        width += letters[i].Advance;
        // With advances of 1 and a limit of 5, "aaa bbb" passes the limit at the second b and ends
        // at the space, index 3. Without a space so far, the loop runs on past the limit to the
        // next space or line feed.
        if (width > maxWidth && lastSpace) return *lastSpace;
    }
    return letters.size();
}

}  // namespace

TextLayout::TextLayout(std::string_view text, Typeface& face, float maxWidth) {
    const std::vector<Letter> letters = ReadLetters(text, face);
    for (std::size_t first = 0; first < letters.size();) {
        const std::size_t end = LineEnd(letters, first, maxWidth);
        AddLine({letters.begin() + first, letters.begin() + end});
        // Steps over the space or line feed that ended the line, so it belongs to neither line and
        // adds no width. This also moves the loop on when a line is empty.
        first = end + 1;
    }
    size_.y = lines_.size() * face.LineHeight();
}

std::vector<TextLayout::PlacedGlyph> TextLayout::Place(Typeface& face, Rect area, Vec2 alignment, float fontSize,
                                                       int pixelSize) const {
    const float unitsPerPixel = fontSize / pixelSize;
    const float height = size_.y * fontSize;
    // Y grows upwards. The first terms find the top of the text block, from which the ascent leads
    // down to the first baseline: in an area from 0 to 100, a block 20 high at alignment 0.5 has
    // its top at 60.
    float baseline = area.y + (area.height - height) * alignment.y + height - face.Ascent() * fontSize;

    std::vector<PlacedGlyph> placed;
    for (const Line& line : lines_) {
        Vec2 pen{area.x + (area.width - line.Width * fontSize) * alignment.x, baseline};
        for (const Letter& letter : line.Letters) {
            const Glyph glyph = face.GlyphOf(letter.Code, pixelSize);
            const Rect box =
                Rect::FromMinMax(pen + glyph.Box.Min() * unitsPerPixel, pen + glyph.Box.Max() * unitsPerPixel);
            // A blank yields no box, but the pen still moves on by its advance.
            if (glyph.Page) placed.push_back({glyph, box, letter.Tint});
            pen.x += letter.Advance * fontSize;
        }
        baseline -= face.LineHeight() * fontSize;
    }
    return placed;
}

void TextLayout::AddLine(std::vector<Letter> letters) {
    float width = 0;
    for (const Letter& letter : letters) width += letter.Advance;
    size_.x = std::max(size_.x, width);
    lines_.push_back({std::move(letters), width});
}

}  // namespace engine
