#pragma once

#include <concepts>

#include "game/prelude.h"

namespace game {

/// Flags: what differs between an image's active and inactive look.
enum class ImageTransition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 4, Scale = 8 };

/// Flags: what differs between a label's active and inactive look.
enum class TextTransition { None = 0, ColorTint = 1, TextModify = 2, Animation = 4 };

template <class T>
concept TransitionFlags = std::same_as<T, ImageTransition> || std::same_as<T, TextTransition>;

template <TransitionFlags T>
constexpr T operator|(T a, T b) {
    return static_cast<T>(static_cast<int>(a) | static_cast<int>(b));
}

/// Whether every bit of `flag` is set.
template <TransitionFlags T>
constexpr bool HasFlag(T container, T flag) {
    return (container | flag) == container;
}

template <TransitionFlags T>
constexpr bool IsNone(T container) {
    return container == T::None;
}

/// Equal but for rounding.
constexpr bool LooksTheSame(Color a, Color b) {
    return engine::Vec4{a.r, a.g, a.b, a.a} == engine::Vec4{b.r, b.g, b.b, b.a};
}

}  // namespace game
