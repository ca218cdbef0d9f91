// The sample's colours: a warm afternoon by the sea. Everything takes its paint from here, so that it belongs together.
#pragma once

#include "engine/math/color.h"

namespace sample::palette {

using engine::Color;

// Neutrals
inline constexpr Color kWhite = Color::Hex(0xF6F3EC);
inline constexpr Color kCream = Color::Hex(0xF1E3C6);
// The greys, down to the black, lean to blue: red is lowest and blue highest in each. White and
// cream lean the other way.
inline constexpr Color kLightGrey = Color::Hex(0xC5C8CC);
inline constexpr Color kGrey = Color::Hex(0x8C929B);
inline constexpr Color kDarkGrey = Color::Hex(0x4A505B);
// Not a full black: the digits are red, green and blue, here 34, 37 and 44.
inline constexpr Color kBlack = Color::Hex(0x22252C);

// Accents
inline constexpr Color kRed = Color::Hex(0xDC4440);
inline constexpr Color kOrange = Color::Hex(0xF28C38);
// Marks the finish posts. The level page's text calls them yellow, so change both together.
inline constexpr Color kYellow = Color::Hex(0xF8C93E);
// Marks the start post and its ring, which the level page's text calls green.
inline constexpr Color kGreen = Color::Hex(0x4DB265);
inline constexpr Color kTeal = Color::Hex(0x2BA8A0);
inline constexpr Color kCyan = Color::Hex(0x62DDF2);
// Also the download stand's colour, for its post and its light.
inline constexpr Color kBlue = Color::Hex(0x3B7DD8);
inline constexpr Color kNavy = Color::Hex(0x283A63);
inline constexpr Color kPurple = Color::Hex(0x8458C4);
inline constexpr Color kPink = Color::Hex(0xF08CA8);
inline constexpr Color kBrown = Color::Hex(0x7A5238);

// Stuffs
inline constexpr Color kAsphalt = Color::Hex(0x62656E);
inline constexpr Color kPavement = Color::Hex(0xC4BDB2);
inline constexpr Color kConcrete = Color::Hex(0xB0ADA6);
inline constexpr Color kBrick = Color::Hex(0xB9614A);
inline constexpr Color kSand = Color::Hex(0xE8D3A0);
inline constexpr Color kWood = Color::Hex(0xB07C4C);
inline constexpr Color kSteel = Color::Hex(0x9AA5B1);
inline constexpr Color kGunmetal = Color::Hex(0x3A3F4A);
inline constexpr Color kGold = Color::Hex(0xF2B632);
inline constexpr Color kRubber = Color::Hex(0x2A2C31);
// Six digits carry no alpha. For panes that show what is behind, add WithAlpha and use a blending
// material such as SeeThrough.
inline constexpr Color kGlass = Color::Hex(0x35526E);
inline constexpr Color kGrass = Color::Hex(0x7DB356);
inline constexpr Color kLeaves = Color::Hex(0x559C48);
inline constexpr Color kWater = Color::Hex(0x2A93B8);
inline constexpr Color kLamplight = Color::Hex(0xFFF2C2);

// Air
inline constexpr Color kSky = Color::Hex(0x4C93E0);
inline constexpr Color kHaze = Color::Hex(0xCFE3F0);

}  // namespace sample::palette
