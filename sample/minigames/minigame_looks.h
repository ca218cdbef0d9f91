#pragma once

#include "game/minigames/poker/cards.h"
#include "sample/ui/theme.h"

namespace sample::ui {

/// The slot machine's symbols, in the order of their places on a reel's strip.
enum class SlotSymbol { Diamond, Cherry, Seven, Lemon, Horseshoe, Heart };
inline constexpr int kSlotSymbols = 6;

/// The games' own pictures, in their own colours.
Sprite& SlotSymbolSprite(SlotSymbol symbol);
Sprite& SuitSprite(Suits suit);
Color SuitColor(Suits suit);
Sprite& SlotsIcon();
Sprite& PokerIcon();
Sprite& CardBackSprite();

}  // namespace sample::ui
