// The kinds of place that the map marks: the sign of each, which its marks and its line in the legend share.
#pragma once

#include <span>

#include "sample/prelude.h"

namespace engine {
class Sprite;
}
namespace game {
class MarkForMiniMap;
}

namespace sample::ui {

/// What a mark on the map stands for.
enum class MapPlace {
    Garage,
    Tower,
    Helipad,
    Airfield,
    Tank,
    Mechs,
    Bikes,
    Club,
    Metro,
    Slots,
    Poker,
    GunShop,
    Outfitter,
    Boss,
    Waves,
    Quest,
    TimedQuest,
    Property,
    Course,
};

/// A kind of place as the map shows it.
struct MapPlaceLook {
    MapPlace Kind;
    const char* Name;     ///< of its marks and of its line in the legend
    const char* Caption;  ///< in the legend
    Color Colour;         ///< of its sign, which is drawn in white and ink
};

/// Every kind, in the legend's order.
std::span<const MapPlaceLook> MapPlaces();
const MapPlaceLook& LookOf(MapPlace kind);
/// The sign of marks of that kind: a pictogram in ink on a white disc, which the mark tints with the kind's colour.
engine::Sprite& SignOf(MapPlace kind);

/// Gives the mark the sign, the colour and the size of its kind.
void StyleMark(game::MarkForMiniMap& mark, MapPlace kind);

/// Marks every place of the city that a player can go to, by what stands there: the doors and zones that start
/// something, and the stands of the vehicles other than cars. A place that already has a mark of its kind nearby
/// keeps it. Everything that it marks, and the map, must be made already.
void MarkPlaces();

}  // namespace sample::ui
