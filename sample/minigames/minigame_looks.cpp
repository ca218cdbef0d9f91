/*
 * Draws the pictures of both gambling games from simple geometry instead of image files. The shape
 * functions return outlines on a square of 0 to 100 with y upward, and Painted fills one of them
 * with a single colour under a name of its own. The public functions pick the shape and colour for
 * a symbol or suit, so the reels, the pay table and the cards share the same drawings.
 */
#include "sample/minigames/minigame_looks.h"

#include "engine/reflect/enum.h"

namespace sample::ui {
namespace {

constexpr int kPixels = 128;
constexpr Color kRuby = Color::Hex(0xE8364A);
constexpr Color kLemon = Color::Hex(0xFFE14D);
constexpr Color kLeaf = Color::Hex(0x58C85A);
constexpr Color kSky = Color::Hex(0x62DDF2);
constexpr Color kIron = Color::Hex(0xB9C3D9);
constexpr Color kCardInk = Color::Hex(0x1B1F2B);

// Two discs make the lobes and a triangle pointing down to y = 14 makes the tip; the triangle's
// upper edge at y = 55 runs through the discs, so no gap shows between the parts.
Shape HeartShape() {
    return Shape::Disc({35, 62}, 20) | Shape::Disc({65, 62}, 20) | Shape::Polygon({{17, 55}, {83, 55}, {50, 14}});
}

Shape DiamondShape() {
    return Shape::Polygon({{50, 92}, {82, 50}, {50, 8}, {18, 50}});
}

Shape SpadeShape() {
    return (Shape::Disc({35, 45}, 19) | Shape::Disc({65, 45}, 19) | Shape::Polygon({{17, 51}, {83, 51}, {50, 90}})) |
           Shape::Polygon({{50, 40}, {62, 10}, {38, 10}});
}

Shape ClubShape() {
    return Shape::Disc({50, 68}, 17) | Shape::Disc({31, 44}, 17) | Shape::Disc({69, 44}, 17) |
           Shape::Polygon({{50, 50}, {62, 10}, {38, 10}});
}

Shape SevenShape() {
    return Shape::Stroke({{22, 82}, {78, 82}, {44, 14}}, 15);
}

Shape CherryShape() {
    return Shape::Disc({32, 30}, 17) | Shape::Disc({68, 26}, 17) | Shape::Stroke({{34, 44}, {56, 86}, {68, 40}}, 5);
}

Shape LemonShape() {
    // The box cuts the disc's height from 64 to 56 but leaves its width alone, which gives the
    // fruit its flattened body; the small discs are the two tips.
    return (Shape::Disc({50, 50}, 32) & Shape::Box({10, 22}, {90, 78})) | Shape::Disc({14, 50}, 7) |
           Shape::Disc({86, 50}, 7);
}

Shape HorseshoeShape() {
    return Shape::Arc({50, 56}, 28, -200, 20, 14) | Shape::Box({16, 14}, {34, 26}, 3) |
           Shape::Box({66, 14}, {84, 26}, 3);
}

// The name is the key of the shared sprite, so two pictures that differ in shape or colour need
// different names. The prefixes Slot and Suit keep the blue diamond of the reels apart from the
// red one of the cards.
Sprite& Painted(const std::string& name, const Shape& shape, Color color) {
    return PaintedSprite("Minigames/" + name, kPixels, kPixels, [&](Painter& painter) { painter.Fill(shape, color); });
}

}  // namespace

Sprite& SlotSymbolSprite(SlotSymbol symbol) {
    const std::string name = "Slot" + engine::EnumName(symbol);
    switch (symbol) {
        case SlotSymbol::Diamond: return Painted(name, DiamondShape(), kSky);
        case SlotSymbol::Cherry: return Painted(name, CherryShape(), kRuby);
        case SlotSymbol::Seven: return Painted(name, SevenShape(), kRuby);
        case SlotSymbol::Lemon: return Painted(name, LemonShape(), kLemon);
        case SlotSymbol::Horseshoe: return Painted(name, HorseshoeShape(), kIron);
        case SlotSymbol::Heart: return Painted(name, HeartShape(), kRuby);
    }
    // Reached only by a value outside the enumerators, which still gets a picture because the
    // function has to return a reference.
    return Painted(name, HeartShape(), kRuby);
}

Color SuitColor(Suits suit) {
    // The rank labels on the card faces take this colour too, so a rank matches its suit's
    // picture.
    return suit == Suits::Hearts || suit == Suits::Diamonds ? kRuby : kCardInk;
}

Sprite& SuitSprite(Suits suit) {
    const std::string name = "Suit" + engine::EnumName(suit);
    switch (suit) {
        case Suits::Hearts: return Painted(name, HeartShape(), SuitColor(suit));
        case Suits::Diamonds: return Painted(name, DiamondShape(), SuitColor(suit));
        case Suits::Clubs: return Painted(name, ClubShape(), SuitColor(suit));
        case Suits::Spades: return Painted(name, SpadeShape(), SuitColor(suit));
    }
    return Painted(name, HeartShape(), SuitColor(suit));
}

Sprite& SlotsIcon() {
    return Painted("SlotsIcon", Shape::Ring({50, 50}, 42, 7) | SevenShape().Scaled(0.6f), kAccent);
}

Sprite& PokerIcon() {
    const Shape card = Shape::Box({24, 10}, {76, 90}, 8);
    // The heart is cut out of the card before the turn, so the hole tilts with it and shows
    // whatever lies behind the icon.
    return Painted("PokerIcon", (card - HeartShape().Scaled(0.5f)).Turned(-12), kAccent);
}

Sprite& CardBackSprite() {
    // Painted in layers from the bottom up: the plain back, then its border, then the diamond. The
    // picture is 128 by 192 pixels.
    return PaintedSprite("Minigames/CardBack", kPixels, kPixels * 3 / 2, [](Painter& painter) {
        painter.Fill(Shape::Box({0, 0}, {100, 100}, 8), Color::Hex(0x34426E));
        painter.Fill(Shape::Box({8, 8}, {92, 92}, 5).Outline(3), kAccent);
        painter.Fill(DiamondShape().Scaled(0.5f), kAccent);
    });
}

}  // namespace sample::ui
