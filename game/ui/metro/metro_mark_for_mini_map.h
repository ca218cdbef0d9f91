#pragma once

#include "game/marks/map/mark_for_mini_map.h"
#include "game/world/metro/metro_interfaces.h"

namespace game {

class Metro;

/// A station's mark on the map. While a ride waits, a tap on it chooses the station, and a second tap goes there.
class MetroMarkForMiniMap : public MarkForMiniMap, public IMetroMark {
public:
    Ref<Metro> MainMetro;

    void DrawIcon() override;
    void MarckOnClick() override;

    float MarkScale() const override { return IconScale; }
    void SetMarkScale(float scale) override { IconScale = scale; }
    engine::Color MarkColor() const override;
    void SetMarkColor(engine::Color color) override;
    /// Where the player is.
    void SetCurrent() override;
    /// Where the player goes.
    void Select() override;
    void DisableSelected() override;

    static void Describe(Description<MetroMarkForMiniMap>& type);
};

}  // namespace game
