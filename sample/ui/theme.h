// The colours and pictures that every page and the HUD are made of.
#pragma once

#include "engine/ui/sprite.h"
#include "game/kit/palette_color.h"
#include "sample/prelude.h"
#include "sample/ui/icons.h"
#include "sample/ui/painter.h"

namespace engine {
class OverlayShader;
enum class OverlayFinish;
}  // namespace engine

namespace sample::ui {

inline constexpr Color kText = Color::Hex(0xFFFFFF);
inline constexpr Color kDimText = Color::Hex(0xAAB6D3);
inline constexpr Color kInk = Color::Hex(0x141B2E);  ///< text on the accent, and shadows

inline constexpr Color kPanel = Color::Hex(0x1B2440);
inline constexpr Color kWell = Color::Hex(0x10162A);          ///< what is sunk into a panel
inline constexpr Color kRaised = Color::Hex(0x34426E);        ///< an ordinary button
inline constexpr Color kAccent = Color::Hex(0xFFC53D);        ///< the button to press
inline constexpr Color kDimAccent = kAccent.Shaded(0.7f);     ///< the button to press, stepping back for another
inline constexpr Color kGlass = Color::Hex(0x10162A, 0.66f);  ///< behind anything on the HUD
inline constexpr Color kVeil = Color::Hex(0x0B1020, 0.72f);   ///< over whatever a page covers

inline constexpr Color kHealth = Color::Hex(0xF0524F);
inline constexpr Color kStamina = Color::Hex(0xFFC53D);
inline constexpr Color kArmor = Color::Hex(0x4DA3FF);
inline constexpr Color kMoney = Color::Hex(0x6FDB7F);
inline constexpr Color kGems = Color::Hex(0x62DDF2);
inline constexpr Color kExperience = Color::Hex(0xB48CFF);

/// White pictures for an image to tint. The first three keep their corners when stretched.
enum class Plate { Rounded, Pill, Glow, Disc, Ring, Vignette };

Sprite& SpriteOf(Plate plate);
Sprite& SpriteOf(Icon icon);
/// A sprite of one's own, painted when first asked for.
Sprite& PaintedSprite(const std::string& name, int width, int height, const std::function<void(Painter&)>& paint);

PaletteColor& PaletteColorOf(const std::string& name, Color color);
/// The shader that lays that finish over a graphic, one for each name.
engine::OverlayShader& ShaderOf(const std::string& name, engine::OverlayFinish finish);

}  // namespace sample::ui
