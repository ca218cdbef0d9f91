#pragma once

#include "game/prelude.h"

namespace game {

/// Marks the full map's legend, which content lays out and nothing drives.
class MapLegendManager : public Component {
public:
    static void Describe(Description<MapLegendManager>&) {}
};

}  // namespace game
