// One picture holds every kind of wall as a row of windows that repeats sideways, so that a whole block is one mesh
// and its windows do not shimmer in the distance.
#pragma once

#include "engine/math/geometry.h"
#include "engine/render/material.h"

namespace sample {

/// The rows of the picture, from the bottom.
enum class Facade {
    Plain,
    Sash,
    Shutters,
    Brick,
    Ribbon,
    Glass,
    Piers,
    Sheds,
    Ribs,
    Doors,
    Lobby,
    Shops,  ///< and the rows after it
    Posters = Shops + 4,
};

inline constexpr float kBayWidth = 3.2f;  ///< metres from one window to the next
inline constexpr int kBaysPerRow = 8;
inline constexpr int kBaysPerShop = 2;
inline constexpr int kShopCount = 16;
inline constexpr int kPosterCount = 4;

engine::Material& FacadeMaterial();

/// The part of the picture with that run of bays; it may pass the row's end.
engine::Rect FacadeArea(Facade facade, int firstBay, int bays);
engine::Rect ShopArea(int shop);
engine::Color ShopColor(int shop);
engine::Rect PosterArea(int poster);

}  // namespace sample
